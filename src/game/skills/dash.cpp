/*
 * Carries the body forward one physics step at a time, casting a ray over each step before taking
 * it.
 */
#include "game/skills/dash.h"

#include "game/common/layers.h"

namespace game {

void GosliS2::EksekusiSkill() {
  if (sedangCd) return;
  Skill::EksekusiSkill();
  Run(DashDenganCollider());
}

Routine GosliS2::DashDenganCollider() {
  const Vec2 arah{object().mirrored ? -1.f : 1.f, 0};
  const float step = kecepatanDash * kPhysicsStep;
  // Repeated subtraction can leave a tiny remainder, and the 0.01 keeps that from costing a whole
  // extra step.
  for (float remaining = jarakDash; remaining > 0.01f; remaining -= step) {
    const Vec2 position = object().Position();
    if (game().physics().CastRay(position, arah, step, layers::kGround)) break;
    object().Get<Body>().MoveTo(position + arah * step);
    co_await NextPhysicsStep();
  }
}

}  // namespace game
