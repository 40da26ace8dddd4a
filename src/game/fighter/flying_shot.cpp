/*
 * Decides from the tag and layer of what a shot touches whether it flies on or breaks, and freezes
 * it when it does.
 */
#include "game/fighter/flying_shot.h"

#include "game/common/layers.h"

namespace game {

void FlyingShot::OnFrame(float) {
  const auto& body = object().Get<Body>();
  if (menghadapArah && !body.frozen) anim->object().angle = AngleOf(body.velocity);
}

void FlyingShot::OnContactBegin(Object& other) {
  auto& body = object().Get<Body>();
  // Frozen means already broken, so a later touch cannot start the break again.
  if (body.frozen) return;
  if (other.tag() == tags::kWall && menembus) {
    // Keeps the vertical speed, so a piercing shot slides along the wall.
    body.velocity.x = 0;
  } else if (other.tag() == tagSasaran ? !menembus
                                       : other.Get<Collider>().layer & layers::kGround) {
    Pecah();
  }
}

void FlyingShot::Pecah() {
  object().Get<Body>().frozen = true;
  anim->object().angle = 0;
  anim->SetBool(kPecah, true);
  After(sisaBahaya, [this] { object().Get<Collider>().enabled = false; });
}

}  // namespace game
