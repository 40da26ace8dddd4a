#pragma once

#include <vector>

#include "game/common/engine.h"

namespace game {

// Shows one of several panels: button i shows panel i, and the first is shown at the start.
class MenuManager : public Component {
 public:
  std::vector<Ref<Button>> btnOnOff;
  std::vector<Ref<Object>> panelMenu;
  // With the index of the panel that is now shown.
  Signal<int> berganti;

  void OnStart() override;
  void TogglePanel(int index);
};

}  // namespace game
