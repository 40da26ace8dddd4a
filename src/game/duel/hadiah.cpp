#include "game/duel/hadiah.h"

#include "game/common/keys.h"
#include "game/common/wallet.h"

namespace game {

void Bayar(engine::Preferences& prefs, Hadiah hadiah) {
  Wallet wallet(prefs);
  wallet.Credit(Currency::Coin, hadiah.coin);
  wallet.Credit(Currency::Diamond, hadiah.diamond);
  prefs.Save();
}

void BayarDuel(engine::Preferences& prefs, Hasil hasil, int pilihan, Pangkat pangkat) {
  constexpr int kLowestPangkat = 1;
  const bool menang = hasil == Hasil::Winner;
  if (pilihan >= 0) {
    keys::MenangKarakter(pilihan).Add(prefs, menang ? 1 : -2);
    keys::TotalMainKarakter(pilihan).Add(prefs, 1);
  }
  if (pangkat == Pangkat::Dipertaruhkan) keys::kPangkat.Add(prefs, menang ? 1 : -1, kLowestPangkat);
  Bayar(prefs, HadiahDuel(hasil));
}

}  // namespace game
