#pragma once

#include "game/common/engine.h"

namespace game {

// Draws the player towards its object.
class Borvik2RadioMagnet : public Component {
 public:
  float kekuatanTarik = 13;
  float durasiTarik = 15;

  void OnCreate() override { Run(TarikKarakter()); }

 private:
  Routine TarikKarakter();
};

}  // namespace game
