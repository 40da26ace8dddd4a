#pragma once

#include "game/skills/gated_skill.h"

namespace game {

// Kicks everyone around the fighter away, after a wind-up. It reaches whoever its circle touches.
class RadialKick : public RadiusSkill {
 public:
  static constexpr float kWindUp = 0.7f;

  float kekuatanTendangan = 100;

  explicit RadialKick(Slot slot) : RadiusSkill(slot, 5) { holdSeconds = kStunSeconds; }

  void EksekusiSkill() override;

 protected:
  std::vector<Object*> EnemiesInReach() const override;

  // The kick adds to the enemy's motion instead of replacing it.
  bool soft = false;

 private:
  void TendangMusuh();
};

class HajiJambolS1 : public RadialKick {
 public:
  HajiJambolS1() : RadialKick(Slot::S1) {}
};

class TasroS1 : public HajiJambolS1 {};

class KohLintukS3 : public RadialKick {
 public:
  KohLintukS3() : RadialKick(Slot::S3) {
    kekuatanTendangan = 50;
    soft = true;
  }
};

}  // namespace game
