#pragma once

#include "game/skills/gated_skill.h"

namespace game {

// Lifts an enemy overhead and slams it down in front.
class LempurS1 : public RadiusSkill {
 public:
  static constexpr float kWindUp = 0.5f;

  float tinggiAngkatan = 11;
  float kekuatanBantingan = 80;
  float durasiAngkat = 0.5f;
  float durasiTahan = 0.2f;

  LempurS1() : RadiusSkill(Slot::S1, 5) { holdSeconds = kStunSeconds; }

  void EksekusiSkill() override;

 protected:
  void CekMusuhDiJangkauan() override;

 private:
  Routine SkillAngkatDanBanting(Ref<Object> musuh);

  // The last one seen in reach.
  Ref<Object> targetMusuh;
};

// Stuns and throws those in reach, and counts down only when it is done with them.
class Shove : public RadiusSkill {
 public:
  Shove(Slot slot, float jangkauanSkill) : RadiusSkill(slot, jangkauanSkill) {
    holdSeconds = kStunSeconds;
  }

  void EksekusiSkill() override;

 protected:
  virtual Routine SkillEfek() = 0;
  void ThrowThoseInReach(Vec2 velocity);

  bool countsFromPress = false;

 private:
  Routine EfekLaluCooldown();
};

// Pushes them the way the fighter faces.
class LempurS2 : public Shove {
 public:
  static constexpr float kWindUp = 0.4f;

  float kekuatanDorongan = 30;

  LempurS2() : Shove(Slot::S2, 15) {}

 private:
  Routine SkillEfek() override;
};

// Tosses them up, then kicks every enemy there is towards the fighter's back.
class LempurS3 : public Shove {
 public:
  static constexpr float kWindUp = 0.5f;

  float ketinggianAngkat = 35;
  float jedaDiAtas = 1;
  float kekuatanTendangan = 50;

  LempurS3() : Shove(Slot::S3, 5) {}

 private:
  Routine SkillEfek() override;
};

}  // namespace game
