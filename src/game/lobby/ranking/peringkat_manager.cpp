/*
 * Turns a player's stored points into a rank badge: a title, a sub-level, stars and, past 125
 * points, a count of the surplus. OnStart and TambahPangkat settle the stored value first and then
 * call Refresh, which reads it back and redraws the badge.
 */
#include "game/lobby/ranking/peringkat_manager.h"

#include "game/common/keys.h"

namespace game {

namespace {

constexpr int kBintang = 5;
constexpr int kPoinPerGelar = 25;
constexpr int kPuncak = kPoinPerGelar * kNamaPeringkat.size();

}  // namespace

// Taking 1 off first keeps point 25 in the first title and starts the second at 26. Beyond 125 the
// clamp holds the index at the last title, which Refresh relies on for the sprite.
int IndeksGelar(int pangkat) { return (std::clamp(pangkat, 1, kPuncak) - 1) / kPoinPerGelar; }

std::string NamaPangkat(int pangkat) {
  // At 31 points this is 6, which reads as "Corporal IV".
  const int level = (std::clamp(pangkat, 1, kPuncak) - 1) % kPoinPerGelar + 1;
  return fmt::format("{} {}", kNamaPeringkat[IndeksGelar(pangkat)],
                     PeringkatManager::GetRomanNumeral(level));
}

std::string PeringkatManager::GetRomanNumeral(int level) {
  if (level < 1 || level > kPoinPerGelar) return std::to_string(level / kBintang);
  return std::array{"V", "IV", "III", "II", "I"}[(level - 1) / kBintang];
}

void PeringkatManager::OnStart() {
  if (prefs().GetInt(PANGKAT_KEY.name) <= 0) {
    PANGKAT_KEY.Write(prefs(), 1);
    prefs().Save();
  }
  Refresh();
}

void PeringkatManager::Refresh() {
  pangkat = std::max(PANGKAT_KEY.Read(prefs()), 1);
  objRank125->SetActive(pangkat > kPuncak);
  if (pangkat > kPuncak) {
    textPangkat125Keatas->text = std::to_string(pangkat - kPuncak);
  } else {
    textPangkat->text = NamaPangkat(pangkat);
  }
  imgPangkat->sprite = imgPangkatSprites.at(IndeksGelar(pangkat));
  for (int i = 0; i < kBintang; ++i) {
    // One star is lit at 1 point, all five at 5, and one again at 6.
    imgBintang[i]->color = i <= (pangkat - 1) % kBintang ? kWhite : kBlack;
  }
}

void PeringkatManager::TambahPangkat() {
  PANGKAT_KEY.Add(prefs(), 1, 1);
  prefs().Save();
  Refresh();
}

}  // namespace game
