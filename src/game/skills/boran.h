#pragma once

#include "game/skills/skill.h"

namespace game {

// Lit only by a contact of the fighter's reach that begins while the skill is ready, so an enemy
// who stays close throughout a countdown does not light it again.
class ContactSkill : public Skill {
 public:
  using Skill::Skill;

  void OnStart() override;
  void OnContactBegin(Object& other) override;
  void OnContactEnd(Object& other) override;

 protected:
  virtual bool Qualifies(const Object& touched) const { return IsEnemy(touched); }
  void OnReady() override {}

  // The last to qualify; remembered after the contact ends.
  Ref<Object> touched_;
};

// Grabs an enemy and throws it over Boran's back.
class BoranS1 : public ContactSkill {
 public:
  float lemparKekuatan = 500;

  BoranS1() : ContactSkill(Slot::S1) { holdSeconds = kStunSeconds; }

  void EksekusiSkill() override;

 private:
  Routine LemparMusuh(Ref<Object> musuhTertangkap);
};

// On a villain's object named "boran tag s3": the points that Boran slips to.
class BoranS3PenentuTele : public Component {
 public:
  static constexpr const char* kName = "boran tag s3";

  Ref<Object> objTeleKiri;
  Ref<Object> objTeleKanan;

  // Left stays left, whichever way the villain faces.
  void OnFrameEnd(float) override { object().mirrored = object().parent()->mirrored; }
};

// Slips past an enemy to its far side.
class BoranS3 : public ContactSkill {
 public:
  BoranS3() : ContactSkill(Slot::S3) {}

  void EksekusiSkill() override;

 protected:
  bool Qualifies(const Object& touched) const override;
};

}  // namespace game
