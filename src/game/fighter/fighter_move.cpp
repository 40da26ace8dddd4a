/*
 * Moves the fighter's body from a direction of -1, 0 or 1, unless death, an ultimate or a skill
 * holds it. ReadInput sets the direction, and the physics step then writes only the horizontal
 * speed, leaving the vertical one to jumps and gravity.
 */
#include "game/fighter/fighter_move.h"

#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/health.h"

namespace game {

void FighterMove::OnStart() {
  rb2D = object().Get<Body>();
  health_ = object().Get<Health>();
  ultimate_ = object().Get<FighterUltimate>();
  fighter().Bind(Action::Jump, *hud().btnJump, *this, [this] { Jump(); });
}

void FighterMove::OnPhysicsStep() {
  if (!StopIfHeld()) rb2D->velocity.x = Speed() * dirX;
}

bool FighterMove::StopIfHeld() {
  if (!health_->sedangDead && !ultimate_->sedangUltimate && !sedangDiUltimate && !sedangDiam) {
    return false;
  }
  anim->SetBool(parameters::kJalan, false);
  rb2D->velocity = {};
  return true;
}

void FighterMove::ReadInput() {
  constexpr float kDeadZone = 0.05f;
  constexpr float kSlowestWalk = 0.1f;
  const float stick = hud().joystickMove->Direction().x;
  const float horizontalInput = stick != 0 ? stick : game().input().horizontal;
  // A stick at 0.03 gives 0 and one at -0.4 gives -1, so a slight tilt walks as fast as a full
  // one.
  dirX = std::abs(horizontalInput) <= kDeadZone ? 0 : std::copysign(1.f, horizontalInput);
  sedangJalan = std::abs(rb2D->velocity.x) > kSlowestWalk;
}

void FighterMove::Turn(float arah) {
  if (std::abs(arah) == 1) object().mirrored = arahKiri = arah < 0;
}

void FighterMove::Jump() {
  anim->SetTrigger(parameters::kLompat);
  // Clears any rise or fall first, so that it neither adds to the jump nor weakens it.
  rb2D->velocity.y = 0;
  rb2D->AddForce({0, lompatan});
  if (!OwnsHud()) return;
  hud().btnJump->SetInteractable(false);
  Run(CooldownLompat());
}

Routine FighterMove::CooldownLompat() {
  co_await Seconds(cooldownLompat);
  hud().btnJump->SetInteractable(true);
}

void FighterMove::BoostSpeed(float factor, float seconds) {
  boosts_.push_back(factor);
  // Two boosts of the same factor may remove each other's entry, which makes no difference as the
  // values are equal.
  After(seconds, [this, factor] { boosts_.erase(std::ranges::find(boosts_, factor)); });
}

float FighterMove::Speed() const {
  // With 1.5 and 2 both running, a walk of 20 becomes 40, and 30 if the 2 ends first.
  return boosts_.empty() ? speedWalk : speedWalk * std::ranges::max(boosts_);
}

}  // namespace game
