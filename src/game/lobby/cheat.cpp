/*
 * Lets a developer open a hidden panel, add currency and shift the rank. Each change is saved at
 * once.
 */
#include "game/lobby/cheat.h"

#include "game/common/keys.h"
#include "game/common/settings.h"

namespace game {

void Cheat::ButtonBukaMenuCheat() {
  const std::string& kode = game().Use<Settings>().developerCode;
  // Without a code in the settings the panel stays shut for everyone, even for a player with no
  // name.
  if (!kode.empty() && keys::kNamaPemain.Read(prefs()) == kode) objPanelCheat->SetActive(true);
}

void Cheat::Tambah(Currency currency, int jumlah) {
  Wallet(prefs()).Credit(currency, jumlah);
  prefs().Save();
}

void CheatPangkatUI::OnStart() {
  btnTambah10Pangkat->clicked.Connect(*this, [this] { UbahPangkat(10); });
  btnKurang10Pangkat->clicked.Connect(*this, [this] { UbahPangkat(-10); });
}

void CheatPangkatUI::UbahPangkat(int jumlah) {
  PANGKAT_KEY.Add(prefs(), jumlah, 1, 999);
  prefs().Save();
  // Comes after the write, so the refresh can pick up the new rank; the link may be left unset.
  if (PeringkatManager) PeringkatManager->Refresh();
}

}  // namespace game
