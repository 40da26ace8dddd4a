#pragma once

#include "game/common/message_panel.h"

namespace game {

// The way into a mode that costs coins.
class MemuatMode : public Component {
 public:
  int hargaMode = 200;
  Ref<Object> objPanelLoading;
  MessagePanel objPanelPesan;

 protected:
  // Takes the fee and loads the scene, or shows `pesanKurang` to a player who cannot pay.
  void BayarLaluMuat(const std::string& sceneName, std::string pesanKurang);
};

class MemuatModePenjara : public MemuatMode {
 public:
  void ButtonMemuatModePenjara();
};

}  // namespace game
