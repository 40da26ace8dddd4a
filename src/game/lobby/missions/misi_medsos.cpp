/*
 * Runs missions that take two clicks: the first opens a page and completes the mission after a
 * short wait, a later one claims the coins. Two flags for each mission are loaded at the start,
 * changed in memory by the clicks and written back after each step, and the button's label follows
 * from them.
 */
#include "game/lobby/missions/misi_medsos.h"

#include "engine/web/links.h"
#include "game/common/keys.h"
#include "game/common/wallet.h"

namespace game {

void MisiMedsos::OnStart() {
  LoadPlayerData();
  for (int i = 0; i < kJumlahMisi; ++i) {
    btnMisi[i]->clicked.Connect(*this, [this, i] { Run(JalankanAtauKlaimMisi(i)); });
    UpdateUI(i);
  }
}

void MisiMedsos::LoadPlayerData() {
  for (int i = 0; i < kJumlahMisi; ++i) {
    misiSukses[i] = keys::MisiMedsosSukses(i).IsOn(prefs());
    misiDiklaim[i] = keys::MisiMedsosDiklaim(i).IsOn(prefs());
  }
}

void MisiMedsos::SavePlayerData() {
  for (int i = 0; i < kJumlahMisi; ++i) {
    keys::MisiMedsosSukses(i).Write(prefs(), misiSukses[i]);
    keys::MisiMedsosDiklaim(i).Write(prefs(), misiDiklaim[i]);
  }
  prefs().Save();
}

void MisiMedsos::UpdateUI(int index) {
  Button& tombol = *btnMisi[index];
  tombol.SetInteractable(!misiDiklaim[index]);
  LabelOf(tombol).text = misiDiklaim[index]  ? "Hadiah Diklaim ✅"
                         : misiSukses[index] ? "Klaim Hadiah"
                                             : "Klik untuk menyelesaikan";
}

// A mission moves one step for each run, so completing it never pays in the same click.
Routine MisiMedsos::JalankanAtauKlaimMisi(int index) {
  if (!misiSukses[index]) {
    game().Use<LinkOpener>().Open(linkMisi[index]);
    co_await Seconds(3);
    misiSukses[index] = true;
  } else if (!misiDiklaim[index]) {
    // Set before the payout, and no wait follows in this branch, so another click cannot get in
    // between and claim again.
    misiDiklaim[index] = true;
    Wallet(prefs()).Credit(Currency::Coin, kHadiah);
    game().speaker().Play("sfx/reward");
    objPanelPesan.Show(
        fmt::format("Selamat! Anda telah menyelesaikan misi dan mendapatkan {} koin!", kHadiah));
  }
  SavePlayerData();
  UpdateUI(index);
}

}  // namespace game
