#pragma once

#include "engine/physics/collider.h"

namespace game {

namespace layers {

// What can be stood on or dashed into.
inline constexpr engine::Layers kGround = 1 << 0;
// What a rope holds on to, and the walls of the prison cell.
inline constexpr engine::Layers kTembok = 1 << 1;
// A fighter's one hurt box. Fighters pass through each other.
inline constexpr engine::Layers kHurt = 1 << 2;
inline constexpr engine::Layers kTower = 1 << 3;
// Named triggers that a skill looks for.
inline constexpr engine::Layers kMarker = 1 << 4;

}  // namespace layers

namespace tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";
inline constexpr const char* kTim1 = "Tim1";
inline constexpr const char* kTim2 = "Tim2";
inline constexpr const char* kWall = "wall";
inline constexpr const char* kBotolHealth = "Botol Health";
inline constexpr const char* kBotolEnergy = "Botol Energy";

}  // namespace tags

}  // namespace game
