#pragma once

#include "game/common/message_panel.h"

namespace game {

// Welcomes a new player and gives them their first fighter.
class AwalanBangetInstallGame : public Component {
 public:
  Ref<Object> objPanelAwalBanget;
  MessagePanel panelPesan;

  void OnStart() override;

 private:
  void EksekusiAwalanBanget();
};

}  // namespace game
