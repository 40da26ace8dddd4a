#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/scene/game.h"
#include "game/common/settings.h"

namespace app {

struct Launch {
  engine::Log log;
  // Empty keeps everything in memory.
  std::filesystem::path dataFolder;
  // Where the gallery opens. Empty shows no pictures.
  std::filesystem::path picturesFolder;
  game::Settings settings;
  uint64_t seed = 1;
  // Played by a script: no sound device, and no link is opened.
  bool scripted = false;
  // Even when scripted, the sound goes to the device.
  bool heard = false;
  // How long a scripted frame waits for the web or the gallery, so that quick answers always land
  // on the same one.
  std::chrono::milliseconds patience{250};
};

// The whole game with its services and scenes, standing in its first scene.
std::unique_ptr<engine::Game> MakeGame(Launch launch);

}  // namespace app
