#include "game/skills/vanish.h"

#include "game/fighter/health.h"

namespace game {

void KohLintukS1::EksekusiSkill() {
  if (sedangCd) return;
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
  spriteRenderer->color = kWhite.WithAlpha(0.2f);
  co_await Seconds(waktuKebal);
  spriteRenderer->color = kWhite;
}

}  // namespace game
