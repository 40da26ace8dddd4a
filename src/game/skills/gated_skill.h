#pragma once

#include "game/skills/skill.h"

namespace game {

// Lit exactly while it is ready and an enemy is in reach.
class GatedSkill : public Skill {
 public:
  using Skill::Skill;

  void OnFrame(float) override { CekMusuhDiJangkauan(); }

 protected:
  // Their roots.
  virtual std::vector<Object*> EnemiesInReach() const = 0;
  virtual void CekMusuhDiJangkauan() { SetLit(!sedangCd && !EnemiesInReach().empty()); }
  void OnReady() override { CekMusuhDiJangkauan(); }

  Vec2 OffsetTo(const Object& musuh) const { return musuh.Position() - object().Position(); }
  // Of the enemies in reach, the one whose offset measures least, if that is under `limit`.
  Object* Least(float (*measure)(Vec2), float limit) const;
};

// Its reach is a distance, from centre to centre.
class RadiusSkill : public GatedSkill {
 public:
  float jangkauanSkill;

  RadiusSkill(Slot slot, float jangkauanSkill) : GatedSkill(slot), jangkauanSkill(jangkauanSkill) {}

 protected:
  std::vector<Object*> EnemiesInReach() const override;
};

}  // namespace game
