#pragma once

#include "game/skills/gated_skill.h"

// Each of these leaves its `efekTeleport`, if it has one, at both ends of the jump.
namespace game {

// Onto the marker, for as long as there is one in the scene.
class AyahBoranS2 : public Skill {
 public:
  static constexpr const char* kMarkerName = "tempat tele ayah boran";

  Template efekTeleport;

  AyahBoranS2() : Skill(Slot::S2) {}

  void EksekusiSkill() override;
};

// Onto the first enemy, however far.
class UlpoS3 : public Skill {
 public:
  Template efekTeleport;

  UlpoS3() : Skill(Slot::S3) {}

  void EksekusiSkill() override;
};

// To just short of the nearest enemy, which is then kicked onwards.
class HajiJambolS2 : public RadiusSkill {
 public:
  static constexpr float kWindUp = 0.3f;

  float kekuatanTendangan = 15;
  float offsetTeleport = 1.5f;
  Template efekTeleport;
  // Online a kick that finds no body passes without a word.
  bool warnsWithoutBody = true;

  HajiJambolS2() : RadiusSkill(Slot::S2, 50) { holdSeconds = kStunSeconds; }

  void EksekusiSkill() override;

 private:
  Object* CariMusuhTerdekat() const { return Least(Length, jangkauanSkill); }
  Routine TeleportDanTendang(Ref<Object> targetMusuh);
};

}  // namespace game
