/*
 * Pairs six scene names with the functions that build them; each builder is handed over uncalled,
 * so its signature must fit AddScene.
 */
#include "content/scenes.h"

#include "game/common/scene_names.h"

namespace content {

void AddScenes(Game& game) {
  game.AddScene(scenes::kLoading, BuildLoading);
  game.AddScene(scenes::kLobby, BuildLobby);
  game.AddScene(scenes::kPenjara, BuildPenjara);
  game.AddScene(scenes::kDuel, BuildDuel);
  game.AddScene(scenes::kBantai, BuildBantai);
  game.AddScene(scenes::kMultiplayer, BuildMultiplayer);
}

}  // namespace content
