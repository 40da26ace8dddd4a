#pragma once

#include "game/skills/skill.h"

namespace game {

// Dashes the way the fighter faces, until the distance is done or a wall is in the way.
class GosliS2 : public Skill {
 public:
  float jarakDash = 30;
  float kecepatanDash = 50;

  GosliS2() : Skill(Slot::S2) { cd = 3; }

  void EksekusiSkill() override;

 private:
  Routine DashDenganCollider();
};

}  // namespace game
