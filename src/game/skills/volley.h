#pragma once

#include "game/skills/skill.h"

// Shots one after the other, the first at the press, each the way the fighter faces by then.
namespace game {

inline constexpr float kVolleyInterval = 0.5f;

// The animator's boolean "s2" is on for as long as he fires.
class BangSulorS2 : public Skill {
 public:
  // Removes itself.
  Template prbPeluru;
  Ref<Object> titikSpawnPeluru;
  float kecepatanPeluru = 70;
  float waktuSkill = 8;

  BangSulorS2() : Skill(Slot::S2) {}

  void EksekusiSkill() override;

 private:
  Routine SpawnPeluruSelamaWaktuSkill();
};

// One of each donut, in order.
class BukKerintiS2 : public Skill {
 public:
  std::vector<Template> prbDonat;
  Ref<Object> t4Spawn;
  float kecepatanDonat = 25;

  BukKerintiS2() : Skill(Slot::S2) {}

  void EksekusiSkill() override;

 private:
  Routine SpawnDonatDenganJeda();
};

}  // namespace game
