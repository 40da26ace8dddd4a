#pragma once

#include "engine/ui/slider.h"
#include "game/common/engine.h"

namespace game {

// Chooses how many villains a Bantai match has.
class EditJumlahSpawnEnemyModeBantai : public Component {
 public:
  static constexpr int kFewest = 1;
  static constexpr int kMost = 30;

  Ref<Slider> pakaiSlider;
  Ref<Label> txtJumlahSpawnEnemy;
  int jumlahSpawnEnemy = 0;

  void OnStart() override;

 private:
  void UpdateJumlahSpawnEnemy(float value);
  void UpdateTextJumlahSpawnEnemy(int jumlah);
};

}  // namespace game
