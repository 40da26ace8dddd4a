#pragma once

#include "game/fighter/fighter.h"

namespace game {

// The punch of every fighter. Its clip switches on the hit object.
class Pukul : public FighterPart {
 public:
  Ref<Animator> anim;

  void EksekusiSkill();

  void OnStart() override;
};

// A skill on one of the three buttons. By itself it is a plain one: it plays its clip, which
// switches on the hit object, and counts down. Scripted skills build on it.
//
// In a room a press runs on every copy of the fighter; everything here that touches the HUD, the
// countdown included, does nothing on another player's copy.
class Skill : public FighterPart {
 public:
  const Slot slot;
  Ref<Animator> anim;
  // In whole seconds. A change counts from the next countdown.
  int cd = 0;
  bool sedangCd = false;

  explicit Skill(Slot slot) : slot(slot), action(ActionOf(slot)) {}

  virtual void EksekusiSkill();
  // Makes the skill ready at once, whether or not it is counting down.
  void HapusCd();
  // When its last countdown began, on every copy; empty once it was made ready early. A room's
  // clients check another player's presses against it.
  std::optional<Ticks> CooldownSince() const { return cooldownSince_; }
  float CountdownSeconds() const { return static_cast<float>(cd) * secondsPerCount; }
  Action PressedAs() const { return action; }

  void OnStart() override;

 protected:
  Button& button() const;
  Label& textCd() const;
  // The roots of all enemies, oldest first.
  virtual std::vector<Object*> Enemies() const;
  bool IsEnemy(const Object& touched) const;
  // 1 while the fighter walks or stands facing right, else -1.
  float Forward() const;
  // Keeps that enemy from acting, if this skill holds its victims.
  void Hold(Object& musuh) const;

  void Animate() { anim->SetTrigger(WordOf(slot)); }
  void SetLit(bool lit);
  // Turns the button off and runs `Cooldown`.
  void StartCooldown();
  // Shows `cd` down to 1, then ends it.
  virtual Routine Cooldown();
  // The first and the last step of a countdown.
  void BeginCooldown();
  void EndCooldown();
  // What the end of a countdown does to the button.
  virtual void OnReady() { SetLit(true); }

  // What a press is sent as.
  Action action;
  float secondsPerCount = 1;
  // 0 for a skill that leaves its victims free.
  float holdSeconds = 0;

 private:
  RoutineHandle cdCoroutine;
  std::optional<Ticks> cooldownSince_;
};

// A skill that needs nothing but its slot.
template <class Base, Slot slot>
struct InSlot : Base {
  InSlot() : Base(slot) {}
};

}  // namespace game
