#pragma once

#include "game/duel/player_camera_follow.h"

namespace game {

// A room's camera follows the local player's fighter, and in the end the fallen tower.
using PhotonPlayerCameraFollow = PlayerCameraFollow;

}  // namespace game
