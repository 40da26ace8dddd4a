#pragma once

#include <gtest/gtest.h>

#include "app/assets.h"
#include "engine/scene/game.h"
#include "support/captured_log.h"

namespace support {

// The engine with an empty scene and nothing of the game.
class BareGame : public testing::Test, public CapturedLog {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game.Frame(1.0 / 60);
  }

  engine::Game game{
      {.log = log, .speaker = std::make_unique<engine::SilentSpeaker>(app::AssetsFolder())}};
  engine::Scene& scene = game.scene();
};

}  // namespace support
