#pragma once

#include "engine/animation/rig.h"
#include "game/skills/skill.h"

namespace game {

// Invulnerable for the whole countdown, and hard to see for a span of its own.
class KohLintukS1 : public Skill {
 public:
  static constexpr float kWindUp = 0.5f;

  Ref<Rig> spriteRenderer;
  // How long he stays translucent after the wind-up: the rest of the countdown, taken at each
  // press.
  float waktuKebal = 5;

  KohLintukS1() : Skill(Slot::S1) {}

  void EksekusiSkill() override;

 private:
  Routine Cooldown() override;
  Routine AktifkanKebal();

  RoutineHandle fade_;
};

}  // namespace game
