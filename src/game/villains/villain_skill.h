#pragma once

#include "game/common/engine.h"
#include "game/fighter/attack_slot.h"

namespace game {

enum class VillainFamily { Borvik, Borvik2, Borvik3, Borvik4, Borvik5, Borvik6, Borvik7 };
inline constexpr size_t kVillainFamilies = 7;

// One attack of a villain, fired by `EnemyMove`. By itself it is a plain one: it plays its clip,
// which switches on the hit object, and cools down. A scripted one adds an `Effect`.
class VillainSkill : public Component {
 public:
  VillainFamily family = VillainFamily::Borvik;
  const Slot slot;
  Ref<Animator> anim;
  // In whole seconds.
  int cd = 0;
  bool sedangCd = false;

  // The cooldown counts from `persiapan` seconds after the use.
  explicit VillainSkill(Slot slot, double persiapan = 0) : slot(slot), persiapan_(persiapan) {}

  // Does nothing while it cools down.
  void EksekusiSkill();

 protected:
  virtual void Animate() { anim->SetTrigger(WordOf(slot)); }
  // Runs beside the cooldown.
  virtual Routine Effect() { co_return; }

  Object* Player() const;
  bool IsDead() const;
  // Dead, stunned, frozen or in either side's ultimate: its own skills must not carry it off.
  bool IsHeld() const;

 private:
  Routine Cooldown();

  double persiapan_;
};

}  // namespace game
