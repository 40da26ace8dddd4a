#pragma once

#include "game/common/layers.h"
#include "game/fighter/fighter.h"
#include "game/fighter/health.h"

namespace game {

// Sits on a hit object. Whose attack it is, is told by the object's name (see hit_table.h); the
// victim's health reads the damage from here.
class DamageHolder : public Component {
 public:
  float dmg = 0;
};

// Also heals its attacker at each touch of an enemy, whether or not the blow does any harm.
class HealHolder : public DamageHolder {
 public:
  Ref<Health> health;
  float tambahDarah = 80;

  void OnContactBegin(Object& other) override {
    if (!health || other.tag().empty()) return;
    const auto* fighter = health->object().Find<Fighter>();
    const std::string_view enemyTag = fighter ? fighter->EnemyTag() : tags::kPlayer;
    if (other.tag() == enemyTag) health->TambahinDarah(tambahDarah);
  }
};

class DmgSkillUnlimited : public HealHolder {};

class EnemyDmgSkillUnlimited : public HealHolder {};

}  // namespace game
