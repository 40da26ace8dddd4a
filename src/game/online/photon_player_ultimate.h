#pragma once

#include "game/fighter/fighter_ultimate.h"
#include "game/online/photon_player_move.h"

namespace game {

// Holds the whole enemy team and lands beside one of them.
class PhotonPlayerUltimate : public FighterUltimate {
 public:
  // Where an enemy who attacks this fighter lands.
  Ref<Object> targetTeleUltimatePlayer;

  void OnStart() override;
  void OnDestroy() override { ReleaseEnemy(); }

 private:
  void SeizeEnemy() override;
  void ReleaseEnemy() override;

  std::vector<Ref<PhotonPlayerMove>> held_;
};

}  // namespace game
