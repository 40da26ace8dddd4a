/*
 * Carries a press from its binding through the clip to the countdown. StartCooldown stamps the
 * time on every copy, then runs the routine only where the fighter owns the HUD, so `sedangCd` as
 * set here stays false on the other copies. Derived skills step in at the press, at the routine or
 * at OnReady.
 */
#include "game/skills/skill.h"

#include "game/fighter/fighter_move.h"
#include "game/fighter/tag_karakter.h"

namespace game {

void Pukul::OnStart() {
  fighter().Bind(Action::Pukul, *hud().btnOnPukul, *this, [this] { EksekusiSkill(); });
}

void Pukul::EksekusiSkill() {
  anim->SetTrigger(WordOf(Slot::Pukul));
  if (!OwnsHud()) return;
  hud().btnOnPukul->SetInteractable(false);
  After(1, [this] { hud().btnOnPukul->SetInteractable(true); });
}

void Skill::OnStart() {
  fighter().Bind(action, button(), *this, [this] { EksekusiSkill(); });
  if (OwnsHud()) textCd().object().SetActive(false);
}

void Skill::EksekusiSkill() {
  Animate();
  StartCooldown();
}

Button& Skill::button() const {
  return slot == Slot::S1 ? *hud().btnOnS1 : slot == Slot::S2 ? *hud().btnOnS2 : *hud().btnOnS3;
}

Label& Skill::textCd() const {
  return slot == Slot::S1 ? *hud().textCdS1 : slot == Slot::S2 ? *hud().textCdS2 : *hud().textCdS3;
}

std::vector<Object*> Skill::Enemies() const { return RootsTagged(scene(), fighter().EnemyTag()); }

bool Skill::IsEnemy(const Object& touched) const {
  // Without the first test, an untagged object would count as an enemy whenever the enemy tag is
  // empty too.
  return !touched.tag().empty() && touched.tag() == fighter().EnemyTag();
}

float Skill::Forward() const { return object().Get<FighterMove>().arahKiri ? -1 : 1; }

void Skill::Hold(Object& musuh) const {
  if (holdSeconds > 0) fighter().Hold(musuh, holdSeconds);
}

void Skill::SetLit(bool lit) {
  if (OwnsHud()) button().SetInteractable(lit);
}

void Skill::StartCooldown() {
  cooldownSince_ = game().clock().now();
  if (!OwnsHud()) return;
  SetLit(false);
  cdCoroutine = Run(Cooldown());
}

void Skill::HapusCd() {
  cooldownSince_.reset();
  // A stopped routine never gets to its own last step, so that step is run by hand afterwards.
  cdCoroutine.Stop();
  EndCooldown();
}

Routine Skill::Cooldown() {
  BeginCooldown();
  // With `cd` at 5 and `secondsPerCount` at 3 the label goes from 5 to 1 in 15 seconds. With `cd`
  // at 0 the countdown ends as soon as it begins.
  for (int left = cd; left > 0; --left) {
    textCd().text = std::to_string(left);
    co_await Seconds(secondsPerCount);
  }
  EndCooldown();
}

void Skill::BeginCooldown() {
  if (!OwnsHud()) return;
  sedangCd = true;
  textCd().object().SetActive(true);
}

void Skill::EndCooldown() {
  if (!OwnsHud()) return;
  sedangCd = false;
  textCd().object().SetActive(false);
  OnReady();
}

}  // namespace game
