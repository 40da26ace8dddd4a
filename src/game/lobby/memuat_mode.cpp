/*
 * Charges for entry to a mode, then loads its scene. The button passes BayarLaluMuat the scene and
 * the message for a player short of coins.
 */
#include "game/lobby/memuat_mode.h"

#include "game/common/scene_names.h"
#include "game/common/wallet.h"

namespace game {

void MemuatMode::BayarLaluMuat(const std::string& sceneName, std::string pesanKurang) {
  // A fee has been paid in this frame already.
  if (objPanelLoading->IsActive()) return;
  if (!Wallet(prefs()).Spend(Currency::Coin, hargaMode)) {
    game().speaker().Play("sfx/deny");
    return objPanelPesan.Show(std::move(pesanKurang));
  }
  // The guard at the top reads this panel, so it has to be active before a second click arrives.
  objPanelLoading->SetActive(true);
  game().LoadScene(sceneName);
}

void MemuatModePenjara::ButtonMemuatModePenjara() {
  BayarLaluMuat(scenes::kPenjara, "Coin tidak mencukupi, silahan coba lain kali.");
}

}  // namespace game
