/*
 * Fills the arena as a match starts: the player's chosen fighter first, then whatever the mode's
 * SpawnEnemy sets against it, and last the banner for one second. The duel mode spawns one villain
 * and stores the index of the next in the preferences, so the turn carries over to later matches.
 * The horde mode draws a random point for each villain from a shrinking list.
 */
#include "game/duel/respawn_karakter.h"

#include "game/common/keys.h"
#include "game/duel/enemy_health.h"
#include "game/duel/enemy_move.h"

namespace game {

void MatchSpawner::OnStart() {
  SpawnPlayer();
  SpawnEnemy();
  Run(jedaMati());
}

Routine MatchSpawner::jedaMati() {
  objStartBattle->SetActive(true);
  co_await Seconds(1);
  objStartBattle->SetActive(false);
}

void MatchSpawner::SpawnPlayer() {
  const int pilihanPlayer = keys::kKarakterAktif.Read(prefs());
  if (!IsIndexOf(prbKarakterPlayer, pilihanPlayer)) {
    return log().Error("Pilihan player tidak valid!");
  }
  playerSpawned = scene().Spawn(prbKarakterPlayer[pilihanPlayer], t4SpawnPlayer->Position());
  PlayerCameraFollow->objectTargetPlayer = playerSpawned;
}

void RespawnKarakter::SpawnEnemy() {
  if (enemySpawned || prbKarakterEnemy.empty()) {
    return log().Warning("Prefab musuh tidak tersedia atau sudah di-spawn.");
  }
  const int lastEnemyIndex = LoadEnemyIndex();
  const bool known = IsIndexOf(prbKarakterEnemy, lastEnemyIndex);
  enemySpawned =
      scene().Spawn(prbKarakterEnemy[known ? lastEnemyIndex : 0], t4SpawnEnemy->Position());
  // With three villains, a stored 1 spawns index 1 and saves 2, while a stored 2 wraps round to 0.
  SaveEnemyIndex(lastEnemyIndex < std::ssize(prbKarakterEnemy) - 1 ? lastEnemyIndex + 1 : 0);
}

void RespawnKarakter::ResetEnemyIndex() { prefs().Delete(keys::kLastEnemyIndex.name); }

int RespawnKarakter::LoadEnemyIndex() const { return keys::kLastEnemyIndex.Read(prefs()); }

void RespawnKarakter::SaveEnemyIndex(int index) {
  keys::kLastEnemyIndex.Write(prefs(), index);
  prefs().Save();
}

void RespawnKarakterModeBantai::SpawnEnemy() {
  if (!prbKarakterEnemy || t4SpawnEnemy.empty()) {
    return log().Error("Prefab musuh atau titik spawn musuh tidak valid!");
  }
  const int jumlahSpawnEnemy = keys::kJumlahSpawnEnemy.Read(prefs());
  // A copy, so that striking off used points leaves the component's own list whole.
  std::vector<Ref<Object>> availableSpawnPoints = t4SpawnEnemy;
  for (int i = 0; i < jumlahSpawnEnemy; ++i) {
    if (availableSpawnPoints.empty()) return log().Error("Tidak ada titik spawn yang tersisa!");
    const auto point = availableSpawnPoints.begin() + random().Index(availableSpawnPoints.size());
    const Object& enemy = scene().Spawn(prbKarakterEnemy, (*point)->Position());
    enemy.Get<EnemyMove>().modeBantai = enemy.Get<EnemyHealth>().modeBantai = true;
    // Comes last, because erasing invalidates `point`.
    availableSpawnPoints.erase(point);
  }
}

}  // namespace game
