#pragma once

#include "game/common/engine.h"

namespace game {

// A change of scene with nothing to pay or check.
class PindahSecene : public Component {
 public:
  void ButtonPindahScene(const std::string& sceneName) { game().LoadScene(sceneName); }
};

}  // namespace game
