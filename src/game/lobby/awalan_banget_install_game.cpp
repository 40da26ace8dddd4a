#include "game/lobby/awalan_banget_install_game.h"

#include "game/common/keys.h"

namespace game {

void AwalanBangetInstallGame::OnStart() {
  if (keys::kAwalanBanget.Read(prefs()) != 0) return;
  objPanelAwalBanget->SetActive(true);
  EksekusiAwalanBanget();
  // The profile only looks new when another program held the save as the game started.
  if (prefs().Held()) {
    panelPesan.Show(
        "Data simpanan Anda sedang dipakai program lain. Anda tetap bisa bermain, tetapi kemajuan "
        "kali ini tidak disimpan.");
  }
}

void AwalanBangetInstallGame::EksekusiAwalanBanget() {
  log().Info("Menjalankan tutorial awal...");
  keys::KarakterTelahBeli(0).Write(prefs(), 1);
  keys::kKarakterAktif.Write(prefs(), 0);
  keys::kAwalanBanget.Write(prefs(), 1);
  prefs().Save();
  log().Info("Karakter 0 diberikan secara gratis!");
  panelPesan.Show("Selamat! Karakter pertama Anda (Boran) telah diberikan secara gratis.");
}

}  // namespace game
