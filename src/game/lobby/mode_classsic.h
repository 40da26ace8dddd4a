#pragma once

#include <array>

#include "engine/ui/slider.h"
#include "game/common/engine.h"

namespace game {

// Chooses between a ranked and a classic duel, and how strong the classic villain is. None of it
// is saved here: the duel's own first save does that.
class ModeClasssic : public Component {
 public:
  static constexpr std::array<const char*, 4> namaKemampuan{"Normal", "Sulit", "Cukup Sulit",
                                                            "Dewa Pruwik"};

  Ref<Slider> sliderTingkatKemampuanEnemy;
  Ref<Label> textInfoKemampuan;

  void ButtonOnModeClassic();
  void ButtonOffModeClassic();

  void OnStart() override;

 private:
  void OnSliderChanged(int nilai);
  void UpdateTextInfo(int nilai);
};

}  // namespace game
