#include "game/skills/vanish.h"

#include "game/fighter/health.h"

namespace game {

void KohLintukS1::EksekusiSkill() {
  if (sedangCd) return;
  // Seen again just as he can be hurt again, however far an upgrade has shortened the countdown.
  waktuKebal = static_cast<float>(cd) * secondsPerCount - kWindUp;
  Skill::EksekusiSkill();
  fade_.Stop();
  if (spriteRenderer) fade_ = Run(AktifkanKebal());
}

Routine KohLintukS1::Cooldown() {
  auto& health = object().Get<Health>();
  health.MulaiKebal();
  co_await Skill::Cooldown();
  health.AkhiriKebal();
}

Routine KohLintukS1::AktifkanKebal() {
  co_await Seconds(kWindUp);
  if (waktuKebal <= 0) co_return;
  spriteRenderer->color = kWhite.WithAlpha(0.2f);
  co_await Seconds(waktuKebal);
  spriteRenderer->color = kWhite;
}

}  // namespace game
