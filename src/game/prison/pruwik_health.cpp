/*
 * Takes hits on the prisoner and starts the end of the round. Each hit may drop a coin, lowers the
 * bar and lights a free wound; the one that empties the health also triggers the death and the win
 * sequence.
 */
#include "game/prison/pruwik_health.h"

namespace game {

void MenagDaripruwek::WinEsekusi() {
  objSerokcoin->SetActive(true);
  After(5, [this] { OnPanel(); });
}

void MenagDaripruwek::OnPanel() {
  objpanelWin->SetActive(true);
  game().speaker().Play("sfx/win");
}

void PruwikHealth::KuranginDarah(float dmg) {
  if (prefabCoin) {
    scene().Spawn(prefabCoin, object().Position() + random().InsideUnitCircle() * jarakSpawnCoin);
  }
  jumlahDarah = std::clamp(jumlahDarah - dmg, 0.f, jumlahMaxDarah);
  UpdateHealthBar(jumlahDarah / jumlahMaxDarah);
  SpawnTextDarah(prbTextDarah, object(), HealthChange::Loss, dmg);
  AktifkanEfekLuka();

  // Later hits also leave the health at 0, so the flag is what keeps the win from starting again.
  if (jumlahDarah > 0 || sedangDead) return;
  suaraDead->Play();
  sedangDead = true;
  anim->SetBool("mati", true);
  MenagDaripruwek->WinEsekusi();
}

void PruwikHealth::AktifkanEfekLuka() {
  for (size_t i = 0; i < objefekLuka.size(); ++i) {
    if (objefekLuka[i]->IsSwitchedOn()) continue;
    objefekLuka[i]->SetActive(true);
    Run(MatikanEfekLuka(i, waktuLukaDurasi));
    // One hit lights one wound. When all are lit, the hit adds none.
    return;
  }
}

Routine PruwikHealth::MatikanEfekLuka(size_t index, float seconds) {
  // By default a wound stays lit, and its slot taken, for 5 + 5 = 10 seconds.
  co_await Seconds(seconds + waktuTungguLuka);
  objefekLuka[index]->SetActive(false);
}

void LifePruwik::NextLifePruwik() {
  pilihan = (pilihan + 1) % sprtPruwik.size();
  imgPruwik->sprite = sprtPruwik[pilihan];
}

}  // namespace game
