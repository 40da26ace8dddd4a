/*
 * Ties a slider to the saved number of villains: the saved value sets the slider on start, and
 * each later move is rounded, saved and shown.
 */
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"

#include "game/common/keys.h"

namespace game {

void EditJumlahSpawnEnemyModeBantai::OnStart() {
  jumlahSpawnEnemy = keys::kJumlahSpawnEnemy.Read(prefs());
  pakaiSlider->SetRange(kFewest, kMost);
  pakaiSlider->SetValue(static_cast<float>(jumlahSpawnEnemy));
  UpdateTextJumlahSpawnEnemy(jumlahSpawnEnemy);
  // Connected last, so that setting up the slider above does not write to the save.
  pakaiSlider->changed.Connect(*this, [this](float value) { UpdateJumlahSpawnEnemy(value); });
}

void EditJumlahSpawnEnemyModeBantai::UpdateJumlahSpawnEnemy(float value) {
  // 12.6 becomes 13, and 0.2 rounds to 0 and is raised to 1.
  jumlahSpawnEnemy = std::clamp(static_cast<int>(std::nearbyint(value)), kFewest, kMost);
  keys::kJumlahSpawnEnemy.Write(prefs(), jumlahSpawnEnemy);
  prefs().Save();
  UpdateTextJumlahSpawnEnemy(jumlahSpawnEnemy);
}

void EditJumlahSpawnEnemyModeBantai::UpdateTextJumlahSpawnEnemy(int jumlah) {
  txtJumlahSpawnEnemy->text = std::to_string(jumlah);
}

}  // namespace game
