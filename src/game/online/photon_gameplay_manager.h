#pragma once

#include "game/online/spawn_karakter_prefabs.h"

namespace game {

// Counts the kills, which only show, and pays the local player when a tower has fallen.
class PhotonGameplayManager : public Component {
 public:
  Ref<game::SpawnKarakterPrefabs> SpawnKarakterPrefabs;
  int jumlahKillTim1 = 0;
  int jumlahKillTim2 = 0;
  Ref<Label> textKillTim1;
  Ref<Label> textKillTim2;
  Ref<Object> objPanelDefeat;
  Ref<Object> objPanelWinner;

  void TambahKillTim1();
  void TambahKillTim2();

  bool IsDecided() const { return decided_; }
  // When a tower falls. Only the first fall counts: false for any other.
  bool Decide();
  // These pay a decided match, even if the connection has been lost since.
  void Tim1Win() { ShowResult(1); }
  void Tim2Win() { ShowResult(2); }

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override { UpdateKillText(); }

 private:
  void UpdateKillText();
  void ShowResult(int timMenang);

  bool decided_ = false;
  // The local player's, as the tower fell.
  std::optional<Seat> seat_;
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
