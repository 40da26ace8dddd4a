#pragma once

#include "game/online/spawn_karakter_prefabs.h"

namespace game {

// Counts the kills, which only show, and pays the local player when a tower has fallen.
class PhotonGameplayManager : public Component {
 public:
  static constexpr float kJedaAkhir = 5;

  Ref<SpawnKarakterPrefabs> spawnKarakterPrefabs;
  int jumlahKillTim1 = 0;
  int jumlahKillTim2 = 0;
  Ref<Label> textKillTim1;
  Ref<Label> textKillTim2;
  Ref<Object> objPanelDefeat;
  Ref<Object> objPanelWinner;

  void TambahKillTim1();
  void TambahKillTim2();

  bool IsDecided() const { return decided_; }
  // The result follows after `kJedaAkhir`, even if the connection is lost meanwhile. Only the
  // first decision counts: false for any other.
  bool Decide(int timMenang);

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override { UpdateKillText(); }

 private:
  void UpdateKillText();
  void JedaAkhir(bool menang);

  bool decided_ = false;
};

// Shows the banner for the first two seconds of the match.
class StartBattlePanelOn : public Component {
 public:
  Ref<Object> objPanelStart;

  void OnStart() override {
    objPanelStart->SetActive(true);
    After(2, [this] { objPanelStart->SetActive(false); });
  }
};

}  // namespace game
