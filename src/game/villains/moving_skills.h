#pragma once

#include "game/villains/villain_skill.h"

// The villains' scripted skills that carry them to the player.
namespace game {

// Flies a fixed length at the player, and so past one who is near.
class Borvik3S1 : public VillainSkill {
 public:
  static constexpr float kAncangAncang = 0.6f;

  float kecepatanTerbang = 15;
  float jarakTerbang = 20;
  float jarakLewatiTarget = 5;

  Borvik3S1() : VillainSkill(Slot::S1, &Borvik3S1::MoveTowardsPlayer) {}

 private:
  Routine MoveTowardsPlayer();
};

// Jumps, and dives at the player.
class Borvik5S1 : public VillainSkill {
 public:
  float lompatKuat = 7;
  float kecepatanTurun = 10;
  float delayDiUdara = 2;

  Borvik5S1() : VillainSkill(Slot::S1, &Borvik5S1::SkillMelompatKeTarget) {}

 private:
  Routine SkillMelompatKeTarget();
};

// Turns up where the player stands.
class Borvik5S2 : public VillainSkill {
 public:
  static constexpr float kJedaTeleport = 0.7f;

  // Left at both ends of the way.
  Template prbLubang;

  Borvik5S2() : VillainSkill(Slot::S2, &Borvik5S2::SkillTeleport) {}

 private:
  Routine SkillTeleport();
};

}  // namespace game
