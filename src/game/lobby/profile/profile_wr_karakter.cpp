/*
 * Refreshes the profile's fighter list whenever its panel opens, from the saved purchases and
 * match counters. The two lists are walked separately, so they need not be equally long.
 */
#include "game/lobby/profile/profile_wr_karakter.h"

#include "game/common/keys.h"

namespace game {

void ProfileWrKarakter::OnActiveChanged(bool active) {
  if (!active) return;
  TampilkanKarakterYangDibeli();
  TampilkanWinRate();
}

void ProfileWrKarakter::TampilkanKarakterYangDibeli() {
  for (int i = 0; i < std::ssize(objKarakter); ++i) {
    objKarakter[i]->SetActive(keys::KarakterTelahBeli(i).IsOn(prefs()));
  }
}

void ProfileWrKarakter::TampilkanWinRate() {
  for (int i = 0; i < std::ssize(textWinrate); ++i) {
    const int menang = keys::MenangKarakter(i).Read(prefs());
    const int main = keys::TotalMainKarakter(i).Read(prefs());
    // Rounded here, as formatting would take 6.25 down to 6.2.
    const double rate = main == 0 ? 50 : std::round(1000.0 * menang / main) / 10;
    textWinrate[i]->text = fmt::format("Wr: {:.1f}%\nMatch: {}", rate, main);
  }
}

}  // namespace game
