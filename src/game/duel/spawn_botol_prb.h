#pragma once

#include "game/common/engine.h"

namespace game {

// Drops a bottle now and then. It stays until it is picked up.
class SpawnBotolPrb : public Component {
 public:
  std::vector<Template> energyBottlePrefab;
  std::vector<Ref<Object>> t4spawnAcak;
  std::vector<float> jedaWaktuAcak{28, 34, 40};

  void OnStart() override { ScheduleBottle(); }

 private:
  float RandomInterval() { return random().Pick(jedaWaktuAcak); }

  void ScheduleBottle() {
    After(RandomInterval(), [this] { SpawnEnergyBottle(); });
  }

  void SpawnEnergyBottle() {
    if (!energyBottlePrefab.empty() && !t4spawnAcak.empty()) {
      const Template& bottle = random().Pick(energyBottlePrefab);
      scene().Spawn(bottle, random().Pick(t4spawnAcak)->Position());
    }
    ScheduleBottle();
  }
};

}  // namespace game
