#pragma once

#include "game/common/health_bar.h"
#include "game/duel/player_camera_follow.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

// A team's tower, which only the other team's punches hurt. Every client that sees a punch land
// sends its damage, so in a room of four a punch costs four times its `dmg`.
class Tower : public Component {
 public:
  static constexpr const char* kHancur = "tower hancur";

  const int tim;
  Ref<PhotonGameplayManager> photonGameplayManager;
  Ref<PlayerCameraFollow> photonPlayerCameraFollow;
  Ref<HealthBar> healthBar;
  float jumlahDarah = 0;
  float jumlahMaxDarah = 1000;
  bool sedangDead = false;
  Template prbTextDarah;
  Ref<Object> notifHancur;

  explicit Tower(int tim) : tim(tim) {}

  void KuranginDarah(float dmg);

  void OnStart() override;
  void OnContactBegin(Object& other) override;

 private:
  void KirimKuranginDarah(float dmg);
};

}  // namespace game
