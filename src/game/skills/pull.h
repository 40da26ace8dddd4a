#pragma once

#include "game/skills/gated_skill.h"

namespace game {

// Reels in every enemy in reach, following the fighter as she moves.
class PirsaS1 : public RadiusSkill {
 public:
  float kecepatanTarik = 50;
  float jarakAkhir = 1;
  // One unit long, along its x axis; stretched to each enemy while that is being pulled.
  Template selendang;

  PirsaS1() : RadiusSkill(Slot::S1, 50) {}

  void EksekusiSkill() override;

 protected:
  float longestPull = INFINITY;

 private:
  void TarikMusuh();
  Routine TarikKeKarakter(Ref<Object> musuh);
};

}  // namespace game
