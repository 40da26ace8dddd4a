/*
 * Keeps the list of colliders and runs each step over it in a fixed order: mark where swept
 * triggers start, let the solver move the bodies, then look for trigger contacts at the new
 * positions. Questions walk the whole list and skip entries that are null, not live or on other
 * layers.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver.h"
#include "engine/physics/triggers.h"
#include "engine/physics/world_shape.h"
#include "engine/scene/object.h"

namespace engine {

Physics::Physics() : solver_(std::make_unique<Solver>()), triggers_(std::make_unique<Triggers>()) {}
Physics::~Physics() = default;

std::vector<Object*> Physics::Overlap(const Shape& shape, Vec2 at, Layers layers) const {
  const WorldShape area(shape, Affine::From(at));
  std::vector<Object*> found;
  for (const Collider* collider : colliders_) {
    if (!collider || !(collider->layer & layers) || !collider->IsLive()) continue;
    Object* object = &collider->object();
    if (area.Overlaps(WorldShape(*collider)) && std::ranges::find(found, object) == found.end()) {
      found.push_back(object);
    }
  }
  return found;
}

std::optional<RayHit> Physics::CastRay(Vec2 from, Vec2 direction, float length,
                                       Layers layers) const {
  std::optional<RayHit> nearest;
  Vec2 to = from + direction * length;
  for (Collider* collider : colliders_) {
    if (!collider || !(collider->layer & layers) || !collider->IsLive()) continue;
    if (const auto fraction = WorldShape(*collider).Cast(from, to)) {
      // Shortens the ray to this hit, so later colliders count only when nearer: after a hit at 5
      // of 10 units, the next is tested over 5.
      to = Lerp(from, to, *fraction);
      nearest = RayHit{to, collider};
    }
  }
  return nearest;
}

void Physics::Add(Body& body) { solver_->Add(body); }

void Physics::Add(Collider& collider) {
  colliders_.push_back(collider);
  if (!collider.trigger) solver_->AddSolid(collider);
}

void Physics::Step() {
  Triggers::MarkStarts(colliders_);
  solver_->Step();
  // Comes after the solver's collision callbacks, which may have destroyed colliders.
  std::erase(colliders_, nullptr);
  triggers_->Step(colliders_);
}

void Physics::Interpolate(float fraction) { solver_->Interpolate(fraction); }

}  // namespace engine
