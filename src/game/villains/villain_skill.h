#pragma once

#include "game/common/engine.h"
#include "game/fighter/attack_slot.h"

namespace game {

enum class VillainFamily { Borvik, Borvik2, Borvik3, Borvik4, Borvik5, Borvik6, Borvik7 };
inline constexpr size_t kVillainFamilies = 7;

// One attack of a villain, fired by `EnemyMove` while it is not cooling down. By itself it is a
// plain one: it plays its clip, which switches on the hit object, and cools down.
class VillainSkill : public Component {
 public:
  VillainFamily family = VillainFamily::Borvik;
  const Slot slot;
  Ref<Animator> anim;
  // In whole seconds.
  int cd = 0;
  bool sedangCd = false;

  explicit VillainSkill(Slot slot) : slot(slot) {}

  virtual void EksekusiSkill() {
    Animate();
    Run(Cooldown());
  }

 protected:
  void Animate() { anim->SetTrigger(WordOf(slot)); }

  Routine Cooldown() {
    sedangCd = true;
    if (cd > 0) co_await Seconds(cd);
    sedangCd = false;
  }
};

}  // namespace game
