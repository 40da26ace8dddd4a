#pragma once

#include <vector>

#include "game/common/health_bar.h"

namespace game {

// The end of a round: first the scoop, then the panel.
class MenagDaripruwek : public Component {
 public:
  Ref<Object> objpanelWin;
  Ref<Object> objSerokcoin;

  void WinEsekusi();

 private:
  void OnPanel();
};

// The prisoner's health. Hits go on counting for coins after it has run out.
class PruwikHealth : public HealthBar {
 public:
  Ref<game::MenagDaripruwek> MenagDaripruwek;
  Template prefabCoin;
  float jarakSpawnCoin = 0.5f;
  Ref<Animator> anim;
  float jumlahDarah = 0;
  float jumlahMaxDarah = 1;
  bool sedangDead = false;
  Template prbTextDarah;
  Ref<SoundSource> suaraDead;
  // One is in use for as long as it is switched on.
  std::vector<Ref<Object>> objefekLuka;
  float waktuLukaDurasi = 5;
  float waktuTungguLuka = 5;

  // Every hit comes through here, whatever dealt it.
  void KuranginDarah(float dmg);

  void OnCreate() override { scene().ReplaceInstance(*this); }
  void OnStart() override { jumlahDarah = jumlahMaxDarah; }

 private:
  void AktifkanEfekLuka();
  Routine MatikanEfekLuka(size_t index, float seconds);
};

// Goes round the prisoner's looks.
class LifePruwik : public Component {
 public:
  std::vector<std::string> sprtPruwik;
  Ref<Image> imgPruwik;
  size_t pilihan = 0;

  void NextLifePruwik();
};

}  // namespace game
