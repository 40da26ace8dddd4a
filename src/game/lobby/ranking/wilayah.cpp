/*
 * Keeps the player's region, which decides where the inherited board sends its requests, and sells
 * a fresh choice for diamonds. The flag kSudahPernahGanti tells whether a choice stands.
 * PilihWilayah sets it, a payment clears it, and OnStart reads it to show either the picker or the
 * button for changing.
 */
#include "game/lobby/ranking/wilayah.h"

#include "game/common/keys.h"
#include "game/common/settings.h"
#include "game/common/wallet.h"

namespace game {

void SistemPeringkatWilayah::OnStart() {
  const int tersimpan = keys::kWilayahPemain.Read(prefs());
  const bool dikenal = IsIndexOf(kNamaWilayah, tersimpan);
  // A stored value outside the list falls back to region 0, so UrlAPI has a valid index even
  // before a choice.
  wilayahAwal_ = wilayahPemain = dikenal ? tersimpan : 0;
  TampilkanPilihan(dikenal && keys::kSudahPernahGanti.Read(prefs()) != 0);
  for (int i = 0; i < std::ssize(btnPilihWilayah); ++i) {
    btnPilihWilayah[i]->clicked.Connect(*this, [this, i] { PilihWilayah(i); });
  }
  // Comes last, because the base class starts the first request and its URL depends on
  // wilayahPemain.
  SistemPeringkat::OnStart();
}

void SistemPeringkatWilayah::PilihWilayah(int pilihan) {
  wilayahPemain = pilihan;
  keys::kWilayahPemain.Write(prefs(), pilihan);
  keys::kSudahPernahGanti.Write(prefs(), 1);
  TampilkanPilihan(true);
}

void SistemPeringkatWilayah::TampilkanPilihan(bool sudahMemilih) {
  objPanelPilihWilayah->SetActive(!sudahMemilih);
  btnGantiWinlayah->SetActive(sudahMemilih);
  textWilayah->text = sudahMemilih ? kNamaWilayah[wilayahPemain] : "Belum dipilih";
  objInfoPindah->SetActive(wilayahPemain != wilayahAwal_);
}

const std::string& SistemPeringkatWilayah::UrlAPI() const {
  return game().Use<Settings>().url_Wilayah[wilayahPemain];
}

void BayarGantiWilayah::ButtonBayarWilayah() {
  const bool terbayar = Wallet(prefs()).Spend(Currency::Diamond, kHarga);
  game().speaker().Play(terbayar ? "sfx/buy" : "sfx/deny");
  if (!terbayar) return;
  objPanelPilihWilayah->SetActive(true);
  btnGantiWinlayah->SetActive(false);
  // With the flag cleared, OnStart opens the picker again if the player leaves before choosing.
  keys::kSudahPernahGanti.Write(prefs(), 0);
}

}  // namespace game
