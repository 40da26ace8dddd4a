#pragma once

#include "game/fighter/fighter.h"

namespace game {

class FighterUltimate;
class Health;

// Walking and jumping, as far as a duel and a room agree on them.
class FighterMove : public FighterPart {
 public:
  Ref<Animator> anim;
  float lompatan = 2000;
  float cooldownLompat = 2;
  // Without any buff.
  float speedWalk = 20;
  float dirX = 0;
  bool arahKiri = false;
  bool sedangJalan = false;
  // Held by an enemy's ultimate.
  bool sedangDiUltimate = false;
  // Held by a skill.
  bool sedangDiam = false;

  // Buffs do not stack: the strongest of those running counts.
  void BoostSpeed(float factor, float seconds);
  float Speed() const;
  virtual void Jump();

  void OnStart() override;
  void OnPhysicsStep() override;

 protected:
  // True, and the fighter stands still even in mid-air, when it may not move.
  bool StopIfHeld();
  // Sets `dirX` and `sedangJalan`.
  void ReadInput();
  // Keeps the facing for a direction of 0.
  void Turn(float arah);

  Ref<Body> rb2D;

 private:
  Routine CooldownLompat();

  Ref<Health> health_;
  Ref<FighterUltimate> ultimate_;
  std::vector<float> boosts_;
};

}  // namespace game
