/*
 * Waits out the wind-up and then sets the upward speed of the enemies in reach.
 */
#pragma once

#include "game/skills/gated_skill.h"

namespace game {

// Kicks every enemy in reach straight up.
class PirsaS2 : public RadiusSkill {
 public:
  static constexpr float kWindUp = 0.3f;

  float kekuatanTendangan = 60;

  PirsaS2() : RadiusSkill(Slot::S2, 5) {}

  void EksekusiSkill() override {
    Skill::EksekusiSkill();
    After(kWindUp, [this] { TendangMusuh(); });
  }

 protected:
  virtual void TendangMusuh() {
    // Reach is measured when the kick lands, not at the press.
    for (const Object* musuh : EnemiesInReach()) {
      // Sideways speed is kept.
      if (auto* body = musuh->Find<Body>()) body->velocity.y = kekuatanTendangan;
    }
  }
};

}  // namespace game
