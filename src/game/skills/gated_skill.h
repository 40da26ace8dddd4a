#pragma once

#include "game/skills/skill.h"

namespace game {

// Lit exactly while it is ready and an enemy is in reach.
class GatedSkill : public Skill {
 public:
  float jangkauanSkill;

  GatedSkill(Slot slot, float jangkauanSkill) : Skill(slot), jangkauanSkill(jangkauanSkill) {}

  void OnFrame(float) override { CekMusuhDiJangkauan(); }

 protected:
  // Their roots. Unless overridden, reach is measured from centre to centre.
  virtual std::vector<Object*> EnemiesInReach() const;
  virtual void CekMusuhDiJangkauan() { SetLit(!sedangCd && !EnemiesInReach().empty()); }
  void OnReady() override { CekMusuhDiJangkauan(); }

  Vec2 OffsetTo(const Object& musuh) const { return musuh.Position() - object().Position(); }
  // Of the enemies in reach, the one whose offset measures least, if that is under `limit`.
  Object* Least(float (*measure)(Vec2), float limit) const;
};

}  // namespace game
