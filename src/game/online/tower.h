#pragma once

#include <map>

#include "game/common/health_bar.h"
#include "game/online/photon_gameplay_manager.h"

namespace game {

// A team's tower, which only the other team's punches hurt. Every client that sees a punch land
// sends its damage, so in a room of four a punch costs four times its `dmg`. Each client takes
// from a seated sender at most the hardest punch among the living enemies, and from each sender
// no more punches than their punch locks let land.
class Tower : public Component {
 public:
  static constexpr const char* kHancur = "tower hancur";
  // From the fall to the result.
  static constexpr float kJedaAkhir = 5;

  const int tim;
  Ref<game::PhotonGameplayManager> PhotonGameplayManager;
  Ref<game::PhotonPlayerCameraFollow> PhotonPlayerCameraFollow;
  Ref<HealthBar> healthBar;
  float jumlahDarah = 0;
  float jumlahMaxDarah = 1000;
  bool sedangDead = false;
  Template prbTextDarah;
  Ref<Object> notifHancur;

  void KuranginDarah(float dmg);

  void OnStart() override;
  void OnContactBegin(Object& other) override;

 protected:
  explicit Tower(int tim) : tim(tim) {}

 private:
  struct Enemies {
    int living = 0;
    float hardestPunch = 0;
  };
  // What a sender has left of the punches that can have landed since its last.
  struct Allowance {
    double punches = 0;
    Ticks at = 0;
  };

  void KirimKuranginDarah(const RoomPlayer& sender, float dmg);
  bool Admits(const RoomPlayer& sender, float dmg);
  Enemies LivingEnemies(double graceSeconds) const;
  virtual void JedaAkhir() = 0;

  std::map<PlayerId, Allowance> allowances_;
};

class TowerTim1 : public Tower {
 public:
  TowerTim1() : Tower(1) {}

 private:
  void JedaAkhir() override { PhotonGameplayManager->Tim2Win(); }
};

class TowerTim2 : public Tower {
 public:
  TowerTim2() : Tower(2) {}

 private:
  void JedaAkhir() override { PhotonGameplayManager->Tim1Win(); }
};

}  // namespace game
