#pragma once

#include "game/skills/skill.h"

namespace game {

// Stands still, invulnerable, and calls ten minions. The countdown begins after that.
class VaktaS2 : public Skill {
 public:
  static constexpr float kHoldSeconds = 3;

  // Carries a `VaktaS2Minion`.
  Template minionPrefab;
  Ref<Object> spawnPoint;

  VaktaS2() : Skill(Slot::S2) {}

  void EksekusiSkill() override;

 private:
  Routine Cooldown() override;
  Routine Bertapa();
  Routine SpawnMinions(int jumlahMinion);
};

// Hunts the one enemy that it finds at its start, for fifteen seconds, and then takes one to die.
class VaktaS2Minion : public Component {
 public:
  static constexpr const char* kAttack = "attack";
  static constexpr const char* kDead = "dead";

  float kecepatanGerak = 10;
  float jarakDeteksiMusuh = 500;
  float jarakSerang = 1;
  Ref<Animator> anim;
  std::string tagMusuh = "Enemy";
  Ref<Object> musuh;

  void OnStart() override;
  void OnFrame(float dt) override;

 private:
  void CariMusuh();
  void GerakMenujuMusuh(float dt);
  Routine SerangMusuh();
  Routine DestruksiMinion();

  bool sedangMenyerang = false;
};

}  // namespace game
