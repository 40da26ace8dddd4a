#pragma once

#include "engine/animation/rig.h"
#include "game/common/engine.h"
#include "game/common/wardrobe.h"

namespace game {

// The lobby's podium: shows the fighter in use, in the skin in use.
class PanggungLobby : public Component {
 public:
  Wardrobe wardrobe;
  Ref<Rig> figur;
  Ref<Label> namaJagoan;

  void OnFrameEnd(float) override;
};

}  // namespace game
