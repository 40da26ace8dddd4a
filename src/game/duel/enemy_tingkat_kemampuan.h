#pragma once

#include "game/duel/enemy_health.h"
#include "game/duel/enemy_move.h"
#include "game/duel/enemy_ultimate.h"
#include "game/fighter/damage_holder.h"

namespace game {

// Makes the villain as strong as the player's rank, or the classic level, asks. It does so at
// creation, so that the ultimate's first cooldown is already the right one.
class EnemyTingkatKemampuan : public Component {
 public:
  struct Kemampuan {
    float kecepatan;
    float darah;
    int medkit;
    float cdUltimate;
    float dmgUltimate;
  };

  Ref<game::EnemyMove> EnemyMove;
  Ref<game::EnemyHealth> EnemyHealth;
  Ref<game::EnemyUltimate> EnemyUltimate;
  Ref<game::EnemyDmgSkillUnlimited> EnemyDmgSkillUnlimited;

  void OnCreate() override;

 private:
  void EksekusiKemampuanEnemyRank();
  void EksekusiKemampuanEnemyClasssic();
  void Terapkan(const Kemampuan& kemampuan);
};

}  // namespace game
