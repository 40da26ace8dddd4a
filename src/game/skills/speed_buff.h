#pragma once

#include "game/skills/skill.h"

namespace game {

// Multiplies the walking speed for a while. It sets its slot's trigger and, where the fighter's
// animator holds the pose instead, the boolean of the same name throughout.
class SpeedBuff : public Skill {
 public:
  float waktuSkill = 10;
  // Shown for as long as the buff lasts.
  Ref<Object> objEfek;

  void EksekusiSkill() override;

 protected:
  SpeedBuff(Slot slot, float factor, bool tahanPose)
      : Skill(slot), factor_(factor), tahanPose_(tahanPose) {}

 private:
  Routine ResetSkillSetelahWaktu();
  void Show(bool on);

  float factor_;
  bool tahanPose_;
  RoutineHandle showing_;
};

class BangSulorS1 : public SpeedBuff {
 public:
  BangSulorS1() : SpeedBuff(Slot::S1, 2, true) {}
};

class PakHolmerS3 : public SpeedBuff {
 public:
  PakHolmerS3() : SpeedBuff(Slot::S3, 3, false) { secondsPerCount = 3; }
};

// Spins its object about the vertical axis, which from the side is a width that comes and goes.
class PutarBalingBaling : public Component {
 public:
  // Degrees a second.
  float kecepatanPutar = 1500;

  void OnFrame(float dt) override;

 private:
  float sudut_ = 0;
};

}  // namespace game
