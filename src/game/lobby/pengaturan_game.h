#pragma once

#include "game/common/engine.h"
#include "game/common/scene_names.h"

namespace game {

class PengaturanGame : public Component {
 public:
  // Forgets everything and starts the game anew.
  void ResetGame() {
    prefs().DeleteAll();
    prefs().Save();
    game().LoadScene(scenes::kLoading);
  }
};

}  // namespace game
