/*
 * Writes a match's outcome into the preferences: the fighter's record, the rank if it is at stake,
 * and the currencies. Bayar alone serves rewards that touch no record.
 */
#include "game/duel/hadiah.h"

#include "game/common/keys.h"
#include "game/common/wallet.h"

namespace game {

namespace {

using engine::Preferences;

constexpr int kLowestPangkat = 1;

void NaikPangkat(Preferences& prefs) { keys::kPangkat.Add(prefs, 1, kLowestPangkat); }
void TurunPangkat(Preferences& prefs) { keys::kPangkat.Add(prefs, -1, kLowestPangkat); }

void RecordMatch(Preferences& prefs, int pilihan, int wins) {
  // A negative index, such as GameplayManager's initial -1, means no fighter is known; the reward
  // is still paid.
  if (pilihan < 0) return;
  keys::MenangKarakter(pilihan).Add(prefs, wins);
  keys::TotalMainKarakter(pilihan).Add(prefs, 1);
}

void TambahWinRate(Preferences& prefs, int pilihan) { RecordMatch(prefs, pilihan, 1); }
// A defeat costs two wins besides counting as a match: 5 wins in 8 become 3 in 9.
void KurangiWinRate(Preferences& prefs, int pilihan) { RecordMatch(prefs, pilihan, -2); }

}  // namespace

void Bayar(Preferences& prefs, Hadiah hadiah) {
  Wallet wallet(prefs);
  wallet.Credit(Currency::Coin, hadiah.coin);
  wallet.Credit(Currency::Diamond, hadiah.diamond);
  prefs.Save();
}

void BayarDuel(Preferences& prefs, Hasil hasil, int pilihan, Pangkat pangkat) {
  const bool ranked = pangkat == Pangkat::Dipertaruhkan;
  if (hasil == Hasil::Winner) {
    TambahWinRate(prefs, pilihan);
    if (ranked) NaikPangkat(prefs);
  } else {
    KurangiWinRate(prefs, pilihan);
    if (ranked) TurunPangkat(prefs);
  }
  // Must come last, because its save also stores the record and rank changed above.
  Bayar(prefs, HadiahDuel(hasil));
}

}  // namespace game
