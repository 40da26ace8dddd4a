#pragma once

#include "game/common/engine.h"

namespace game {

// Every `cd` seconds the villain seizes the player for one great blow.
class EnemyUltimate : public Component {
 public:
  Ref<Animator> anim;
  float cd = 100;
  // Seconds counted towards `cd`.
  float s = 0;
  bool sedangCd = true;
  bool sedangUltimate = false;

  void Ultimate();
  // Puts the next ultimate off by that many seconds.
  void PotongCD(float jumlah) { s = std::max(s - jumlah, 0.f); }

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;
  void OnFrame(float dt) override;

 private:
  Routine InitialCooldown();
  Routine AI_Ultimate();
  Routine ResetUltimateState();
  void HoldBoth(bool held);
};

}  // namespace game
