/*
 * Registers bodies and colliders with the game's physics on creation, and answers questions about
 * a collider from a WorldShape built anew for each call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/game.h"

namespace engine {

void Body::OnCreate() { game().physics().Add(*this); }
void Collider::OnCreate() { game().physics().Add(*this); }

bool Collider::IsLive() const { return enabled && object().IsActive(); }
Rect Collider::Bounds() const { return WorldShape(*this).bounds(); }
bool Collider::Contains(Vec2 point) const { return IsLive() && WorldShape(*this).Contains(point); }

}  // namespace engine
