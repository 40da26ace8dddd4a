#pragma once

#include "game/common/engine.h"

namespace game {

// Reddens a fighter's figure for a moment as a blow lands, so that the one who takes it is seen.
class KilatKena : public Component {
 public:
  Ref<Object> figur;

  void Kilat(bool berat);
  void OnFrameEnd(float dt) override;

 private:
  float sisa_ = 0;
  float lama_ = 1;
  Color warna_;
};

}  // namespace game
