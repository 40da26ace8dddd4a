/*
 * Stores the choice of a classic duel and the villain's strength in the preferences, and keeps the
 * slider and its caption in step with the stored strength.
 */
#include "game/lobby/mode_classsic.h"

#include "game/common/keys.h"

namespace game {

namespace {

// The last index into the names, 3 for the four of them.
constexpr int kTertinggi = ModeClasssic::namaKemampuan.size() - 1;

}  // namespace

void ModeClasssic::ButtonOnModeClassic() { keys::kModeClassic.Write(prefs(), 1); }
void ModeClasssic::ButtonOffModeClassic() { keys::kModeClassic.Write(prefs(), 0); }

void ModeClasssic::OnStart() {
  const int nilai = keys::kKemampuanClassic.Read(prefs());
  sliderTingkatKemampuanEnemy->SetRange(0, kTertinggi);
  sliderTingkatKemampuanEnemy->SetValue(static_cast<float>(nilai));
  UpdateTextInfo(nilai);
  // Connected last, so that placing the slider on the stored value does not run the handler and
  // write it back.
  sliderTingkatKemampuanEnemy->changed.Connect(
      *this, [this](float value) { OnSliderChanged(static_cast<int>(value)); });
}

void ModeClasssic::OnSliderChanged(int nilai) {
  keys::kKemampuanClassic.Write(prefs(), nilai);
  UpdateTextInfo(nilai);
}

void ModeClasssic::UpdateTextInfo(int nilai) {
  // Clamped for the lookup only: a stored 7 shows the last name, and the stored value stays as it
  // is.
  textInfoKemampuan->text =
      fmt::format("Tingkat: {}", namaKemampuan[std::clamp(nilai, 0, kTertinggi)]);
}

}  // namespace game
