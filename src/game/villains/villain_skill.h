#pragma once

#include "game/common/engine.h"
#include "game/fighter/attack_slot.h"

namespace game {

enum class VillainFamily { Borvik, Borvik2, Borvik3, Borvik4, Borvik5, Borvik6, Borvik7 };
inline constexpr size_t kVillainFamilies = 7;

// One attack of a villain, fired by `EnemyMove`. By itself it is a plain one: it plays its clip,
// which switches on the hit object, and cools down. A scripted one adds a routine of its own.
class VillainSkill : public Component {
 public:
  VillainFamily family = VillainFamily::Borvik;
  const Slot slot;
  Ref<Animator> anim;
  // In whole seconds.
  int cd = 0;
  bool sedangCd = false;

  explicit VillainSkill(Slot slot) : slot(slot) {}

  // Does nothing while it cools down.
  void EksekusiSkill();

 protected:
  // `effect` runs beside the cooldown, which counts from `persiapan` seconds after the use.
  template <class Self>
  VillainSkill(Slot slot, Routine (Self::*effect)(), double persiapan = 0)
      : slot(slot), effect_(static_cast<Effect>(effect)), persiapan_(persiapan) {}

  virtual void Animate() { anim->SetTrigger(WordOf(slot)); }

  Object* Player() const;
  // A fallen villain's scripts stop; stunned, frozen or in an ultimate, they go on.
  bool IsDead() const;

 private:
  using Effect = Routine (VillainSkill::*)();

  Routine Cooldown();

  Effect effect_ = nullptr;
  double persiapan_ = 0;
};

}  // namespace game
