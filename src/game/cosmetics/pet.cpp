#include "game/cosmetics/pet.h"

namespace game {

namespace {

// Right under a jumping fighter, a pet would otherwise turn round on every step.
constexpr float kUnderfoot = 0.5f;

}  // namespace

void PetMove::OnFrame(float) {
  if (!target) return object().Destroy();
  anim->SetBool("jalan", sedangJalan);
  const Vec2 way = target->Position() - object().Position();
  const float arah = way.x > 0 ? 1 : -1;
  const bool underfoot = std::abs(way.x) < kUnderfoot;
  if (!underfoot) object().mirrored = arah < 0;
  sedangJalan = Length(way) >= batassJarakKeTarget;
  object().Get<Body>().velocity.x = sedangJalan && !underfoot ? arah * kecepatan : 0;
}

}  // namespace game
