#pragma once

#include "game/common/engine.h"
#include "game/duel/hadiah.h"

namespace game {

// What the managers of an offline match share: the clock and the match's one result.
class MatchManager : public Component {
 public:
  // May be empty, where another manager shows the clock.
  Ref<Label> timerText;
  double elapsedTime = 0;

  void OnFrame(float dt) override;

 protected:
  // True only for the first result of the match, whichever manager reports it.
  bool ClaimResult() { return scene().ClaimInstance<MatchManager>(*this); }
  // Leaves time to watch the last fall first.
  void ShowResultLater(Object& panel, Label& textHadiah, std::string hadiah);

 private:
  void UpdateTimerDisplay();
};

// Ends a duel, and any offline match that the player loses.
class GameplayManager : public MatchManager {
 public:
  Ref<Object> panelDefeat;
  Ref<Object> panelWinner;
  Ref<Label> textHadiahDefeat;
  Ref<Label> textHadiahWinner;
  int pilihanPlayer = -1;
  bool modeClassic = false;

  void EksekusiWinner() { Eksekusi(Hasil::Winner, panelWinner, textHadiahWinner); }
  void EksekusiDefeat() { Eksekusi(Hasil::Defeat, panelDefeat, textHadiahDefeat); }

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;

 private:
  void Eksekusi(Hasil hasil, Object* panel, Label* textHadiah);
};

// Counts the fallen of a Bantai match, which is won when none is left.
class GameplayManagerModeBantai : public MatchManager {
 public:
  Ref<Object> panelWinner;
  Ref<Label> textHadiahWinner;
  Ref<Label> textDiamondWinner;
  Ref<Label> textJumlahKill;
  int jumlahKill = 0;
  int jumlahDiPerlukan = 0;

  void TambahKill();

  void OnCreate() override { scene().ClaimInstance(*this); }
  void OnStart() override;

 private:
  void UpdateKillText();
};

}  // namespace game
