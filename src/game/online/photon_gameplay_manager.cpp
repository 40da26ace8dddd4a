/*
 * Keeps the kill score on screen and settles the match: Decide fixes the local player's seat when
 * a tower falls, and ShowResult later uses that seat to choose the panel and the pay.
 */
#include "game/online/photon_gameplay_manager.h"

#include "game/common/keys.h"
#include "game/duel/hadiah.h"

namespace game {

void PhotonGameplayManager::TambahKillTim1() {
  ++jumlahKillTim1;
  UpdateKillText();
}

void PhotonGameplayManager::TambahKillTim2() {
  ++jumlahKillTim2;
  UpdateKillText();
}

void PhotonGameplayManager::UpdateKillText() {
  textKillTim1->text = std::to_string(jumlahKillTim1);
  textKillTim2->text = std::to_string(jumlahKillTim2);
}

bool PhotonGameplayManager::Decide() {
  if (std::exchange(decided_, true)) return false;
  seat_ = SpawnKarakterPrefabs->OwnSeat();
  return true;
}

void PhotonGameplayManager::ShowResult(int timMenang) {
  // No seat at the decision, or no decision yet, means no panel and no pay.
  if (!seat_) return;
  const bool menang = seat_->tim == timMenang;
  (menang ? objPanelWinner : objPanelDefeat)->SetActive(true);
  BayarDuel(prefs(), menang ? Hasil::Winner : Hasil::Defeat, keys::kKarakterAktif.Read(prefs()),
            Pangkat::Dipertaruhkan);
}

}  // namespace game
