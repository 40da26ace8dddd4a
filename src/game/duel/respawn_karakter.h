#pragma once

#include "game/common/engine.h"
#include "game/duel/player_camera_follow.h"

namespace game {

// Opens an offline match: the player's fighter, then its opposition, under the start banner.
class MatchSpawner : public Component {
 public:
  Ref<game::PlayerCameraFollow> PlayerCameraFollow;
  // In roster order.
  std::vector<Template> prbKarakterPlayer;
  Ref<Object> t4SpawnPlayer;
  Ref<Object> playerSpawned;
  Ref<Object> objStartBattle;

  void OnStart() override;

 private:
  void SpawnPlayer();
  virtual void SpawnEnemy() = 0;
  // Shows the start banner.
  Routine jedaMati();
};

// Each duel brings the next villain in turn.
class RespawnKarakter : public MatchSpawner {
 public:
  std::vector<Template> prbKarakterEnemy;
  Ref<Object> t4SpawnEnemy;
  Ref<Object> enemySpawned;

  // The next duel brings the first villain again.
  void ResetEnemyIndex();

 private:
  void SpawnEnemy() override;
  int LoadEnemyIndex() const;
  void SaveEnemyIndex(int index);
};

// Scatters the horde, one villain to a point.
class RespawnKarakterModeBantai : public MatchSpawner {
 public:
  Template prbKarakterEnemy;
  std::vector<Ref<Object>> t4SpawnEnemy;

 private:
  void SpawnEnemy() override;
};

}  // namespace game
