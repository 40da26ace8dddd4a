#pragma once

#include "game/skills/skill.h"

namespace game {

// Freezes every enemy in front of the fighter.
class SevraS1 : public Skill {
 public:
  static constexpr float kWindUp = 0.5f;

  float jangkauanSkill = 40;
  float durasiBekukan = 3;
  // Put on each frozen enemy. It removes itself.
  Template balokEs;

  SevraS1() : Skill(Slot::S1) {}

  void EksekusiSkill() override;

 protected:
  // The flag that keeps that enemy still; null when it cannot be frozen.
  virtual bool* FrozenFlag(Object& musuh) const;

 private:
  void SkillEfek();
  bool MusuhDiDepan(const Object& musuh) const;
  void Bekukan(Object& musuh);
};

}  // namespace game
