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
    misiSukses_[i] = keys::MisiMedsosSukses(i).IsOn(prefs());
    misiDiklaim_[i] = keys::MisiMedsosDiklaim(i).IsOn(prefs());
  }
}

void MisiMedsos::SavePlayerData() {
  for (int i = 0; i < kJumlahMisi; ++i) {
    keys::MisiMedsosSukses(i).Write(prefs(), misiSukses_[i]);
    keys::MisiMedsosDiklaim(i).Write(prefs(), misiDiklaim_[i]);
  }
  prefs().Save();
}

void MisiMedsos::UpdateUI(int index) {
  Button& tombol = *btnMisi[index];
  tombol.SetInteractable(!misiDiklaim_[index]);
  LabelOf(tombol).text = misiDiklaim_[index]  ? "Hadiah Diklaim ✅"
                         : misiSukses_[index] ? "Klaim Hadiah"
                                              : "Klik untuk menyelesaikan";
}

Routine MisiMedsos::JalankanAtauKlaimMisi(int index) {
  if (!misiSukses_[index]) {
    game().Use<LinkOpener>().Open(linkMisi[index]);
    co_await Seconds(3);
    misiSukses_[index] = true;
  } else if (!misiDiklaim_[index]) {
    misiDiklaim_[index] = true;
    Wallet(prefs()).Credit(Currency::Coin, kHadiah);
    game().speaker().Play("sfx/reward");
    objPanelPesan.Show(
        fmt::format("Selamat! Anda telah menyelesaikan misi dan mendapatkan {} koin!", kHadiah));
  }
  SavePlayerData();
  UpdateUI(index);
}

}  // namespace game
