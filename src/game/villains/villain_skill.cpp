/*
 * Fires a skill: animation, optional routine and cooldown start together, and `sedangCd` blocks
 * further use until the cooldown ends.
 */
#include "game/villains/villain_skill.h"

#include "game/common/layers.h"
#include "game/fighter/health.h"

namespace game {

void VillainSkill::EksekusiSkill() {
  if (sedangCd) return;
  Animate();
  if (effect_) Run((this->*effect_)());
  Run(Cooldown());
}

Routine VillainSkill::Cooldown() {
  sedangCd = true;
  // With a preparation of 0.7 and `cd` 2 the skill is blocked for 2.7 seconds.
  if (persiapan_ + cd > 0) co_await Seconds(persiapan_ + cd);
  sedangCd = false;
}

Object* VillainSkill::Player() const { return scene().FindTagged(tags::kPlayer); }

bool VillainSkill::IsDead() const { return object().Get<Health>().sedangDead; }

}  // namespace game
