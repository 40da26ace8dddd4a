#pragma once

#include "game/skills/gated_skill.h"

// In both, the speed set for the way down is the negation of `kecepatanTurun`.
namespace game {

// Leaps at the lowest enemy overhead, and drives it into the ground.
class PirsaS3 : public GatedSkill {
 public:
  float kecepatanLompat = 60;
  float kecepatanTurun = -30;
  float kecepatanTurunMusuh = 130;
  // Reach is a box above her: this far to either side, and this high.
  float jangkauanSkillX = 5;
  float jangkauanSkillY = 50;

  PirsaS3() : GatedSkill(Slot::S3) {}

  void EksekusiSkill() override;

 protected:
  std::vector<Object*> EnemiesInReach() const override;

 private:
  void CariMusuhDiAtas();
  Routine MelompatKeMusuh(Ref<Object> targetMusuh);
  Routine MembantingMusuh(Ref<Object> targetMusuh);
};

// Jumps, and dives back down.
class HajiJambolS3 : public RadiusSkill {
 public:
  float tinggiLompatan = 60;
  float kecepatanTurun = -40;

  HajiJambolS3() : RadiusSkill(Slot::S3, 5) {}

  void EksekusiSkill() override;

 private:
  Routine SkillLompatDanTendang();

  bool sedangMenendang = false;
};

}  // namespace game
