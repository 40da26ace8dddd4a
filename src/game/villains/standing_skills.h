#pragma once

#include "game/villains/villain_skill.h"

// The villains' scripted skills that act on the spot.
namespace game {

// Heals himself and shoves away whoever stands near.
class BorvikS3 : public VillainSkill {
 public:
  static constexpr float kJedaAnim = 0.7f;

  float tambahDarah = 250;
  float radius = 5;
  float knockbackForce = 500;

  BorvikS3() : VillainSkill(Slot::S3, &BorvikS3::jedaanim, kJedaAnim) {}

 private:
  Routine jedaanim();
};

// Holds a pose: its animator parameter is a boolean.
class Borvik2S2 : public VillainSkill {
 public:
  static constexpr float kDurasi = 5;

  Borvik2S2() : VillainSkill(Slot::S2, &Borvik2S2::MatiAfterDelay) {}

 private:
  void Animate() override { anim->SetBool(WordOf(slot), true); }
  Routine MatiAfterDelay();
};

// Takes no damage for a while.
class VillainImmunity : public VillainSkill {
 public:
  float durasiImun = 3;
  // Worn for just that long, whatever becomes of the clip.
  Template prbPerisai;

  VillainImmunity() : VillainSkill(Slot::S2, &VillainImmunity::MakeImmune) {}

 private:
  Routine MakeImmune();
};

using Borvik3S2 = VillainImmunity;
using Borvik4S2 = VillainImmunity;

}  // namespace game
