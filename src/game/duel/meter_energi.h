#pragma once

#include "game/common/engine.h"

namespace game {

// Spells the energy orb's fill out as a percentage, and makes the orb shine while it can be used.
class MeterEnergi : public Component {
 public:
  Ref<Graphic> mainBarEnergy;
  Ref<Button> btnSkillUltimate;
  Ref<Label> textPersen;
  Ref<Object> objSiap;

  void OnFrameEnd(float) override {
    objSiap->SetActive(btnSkillUltimate->IsInteractable());
    // Rounded down, so that 100 means full; the crumb keeps 0.29 from reading as 28.
    const int persen = static_cast<int>(Clamp01(mainBarEnergy->fill) * 100 + 0.001f);
    if (std::exchange(persen_, persen) != persen) textPersen->text = fmt::format("{}%", persen);
  }

 private:
  int persen_ = -1;
};

}  // namespace game
