/*
 * Keeps the match clock and turns the end of a match into a payment and a delayed result panel.
 * The duel manager is told of a win or defeat, while the Bantai manager counts kills until the
 * target is met. Both must claim the one shared result before paying, so a match pays once.
 */
#include "game/duel/gameplay_manager.h"

#include "game/common/keys.h"

namespace game {

void MatchManager::OnFrame(float dt) {
  const double before = std::exchange(elapsedTime, elapsedTime + dt);
  // The label is rewritten only when a whole second is crossed: going from 59.99 to 60.01 writes
  // 01:00.
  if (std::floor(before) != std::floor(elapsedTime)) UpdateTimerDisplay();
}

void MatchManager::UpdateTimerDisplay() {
  const auto seconds = static_cast<int64_t>(elapsedTime);
  if (timerText) timerText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void MatchManager::ShowResultLater(Object& panel, Label& textHadiah, std::string hadiah) {
  constexpr double kJeda = 5;
  textHadiah.text = std::move(hadiah);
  After(kJeda, [panel = Ref(panel)] { panel->SetActive(true); });
}

void GameplayManager::OnStart() {
  modeClassic = keys::kModeClassic.Read(prefs()) != 0;
  pilihanPlayer = keys::kKarakterAktif.Read(prefs());
}

void GameplayManager::Eksekusi(Hasil hasil, Object* panel, Label* textHadiah) {
  if (!ClaimResult()) return;
  // Paid at once, before the panel's delay and even if there is no panel. Classic matches leave
  // the rank alone.
  BayarDuel(prefs(), hasil, pilihanPlayer, modeClassic ? Pangkat::Tetap : Pangkat::Dipertaruhkan);
  if (panel) ShowResultLater(*panel, *textHadiah, std::to_string(HadiahDuel(hasil).coin));
}

void GameplayManagerModeBantai::OnStart() {
  jumlahDiPerlukan = keys::kJumlahSpawnEnemy.Read(prefs());
  UpdateKillText();
}

void GameplayManagerModeBantai::TambahKill() {
  ++jumlahKill;
  UpdateKillText();
  // The count must be tested first: ClaimResult takes the result when called, so the reverse order
  // would let the first kill use it up.
  if (jumlahKill != jumlahDiPerlukan || !ClaimResult()) return;
  // The reward follows the size of the horde: 10 enemies pay 550 coins and 1 diamond, 11 pay 600
  // and 2.
  const Hadiah hadiah = HadiahBantai(jumlahDiPerlukan);
  Bayar(prefs(), hadiah);
  textDiamondWinner->text = std::to_string(hadiah.diamond);
  ShowResultLater(*panelWinner, *textHadiahWinner, fmt::format("++{}", hadiah.coin));
}

void GameplayManagerModeBantai::UpdateKillText() {
  textJumlahKill->text = fmt::format("{}/{}", jumlahKill, jumlahDiPerlukan);
}

}  // namespace game
