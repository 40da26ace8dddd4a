#pragma once

#include "game/online/photon_fighter.h"
#include "game/skills/skill.h"

namespace game {

// The online form of a skill that picks its victims: its owner tells every copy which team that
// is, by the tag call of the skill's slot.
template <class Offline>
class Targeting : public Offline {
 public:
  void OnStart() override {
    OnlineFighter(*this).ShareEnemyTag(this->slot == Slot::S1   ? calls::kKirim1
                                       : this->slot == Slot::S2 ? calls::kKirim2
                                                                : calls::kKirim3);
    Offline::OnStart();
  }

 protected:
  // Each client creates its copies in an order of its own, but all must agree on who is first.
  std::vector<Object*> Enemies() const override {
    std::vector<Object*> enemies = Offline::Enemies();
    std::ranges::sort(enemies, {},
                      [](const Object* each) { return each->Get<NetworkView>().Owner(); });
    return enemies;
  }

  // In reach or not.
  void LockEveryEnemy(float seconds) const {
    for (Object* musuh : Enemies()) this->fighter().Hold(*musuh, seconds);
  }
};

}  // namespace game
