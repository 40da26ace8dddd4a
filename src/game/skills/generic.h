#pragma once

#include "game/fighter/damage_holder.h"
#include "game/skills/skill.h"
#include "game/villains/villain_skill.h"

// The pattern in its barest form, for a fighter and for a villain. Nobody in the roster uses these.
namespace game {

using KarakterPukul = Pukul;
using KarakterS1 = InSlot<Skill, Slot::S1>;
using KarakterS2 = InSlot<Skill, Slot::S2>;
using KarakterS3 = InSlot<Skill, Slot::S3>;
using KarakterPukulDmg = DamageHolder;
using KarakterS1Dmg = DamageHolder;
using KarakterS2Dmg = DamageHolder;
using KarakterS3Dmg = DamageHolder;

using EnemyPukul = InSlot<VillainSkill, Slot::Pukul>;
using EnemyS1 = InSlot<VillainSkill, Slot::S1>;
using EnemyS2 = InSlot<VillainSkill, Slot::S2>;
using EnemyS3 = InSlot<VillainSkill, Slot::S3>;
using EnemyPukulDmg = DamageHolder;
using EnemyS1Dmg = DamageHolder;
using EnemyS2Dmg = DamageHolder;
using EnemyS3Dmg = DamageHolder;

}  // namespace game
