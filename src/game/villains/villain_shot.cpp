/*
 * Turns a shot along its flight and decides which contacts end it. The body's `frozen` flag marks
 * a shot that has struck: it stops the turning and makes later contacts count for nothing, so
 * `Pecah` runs once.
 */
#include "game/villains/villain_shot.h"

#include "game/common/layers.h"

namespace game {

void VillainShot::OnFrame(float) {
  const auto& body = object().Get<Body>();
  if (menghadapArah && !body.frozen) anim->object().angle = AngleOf(body.velocity);
}

void VillainShot::OnContactBegin(Object& other) {
  auto& body = object().Get<Body>();
  if (body.frozen) return;
  if (other.tag() == tags::kWall && menembus) {
    // A piercing shot loses its sideways speed at a wall but keeps its vertical speed.
    body.velocity.x = 0;
  } else if (other.tag() == tags::kPlayer ? !menembus
                                          : other.Get<Collider>().layer & layers::kGround) {
    Pecah();
  }
}

void VillainShot::Pecah() {
  object().Get<Body>().frozen = true;
  anim->object().angle = 0;
  anim->SetBool(kPecah, true);
  After(sisaBahaya, [this] { object().Get<Collider>().enabled = false; });
}

}  // namespace game
