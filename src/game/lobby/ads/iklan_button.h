#pragma once

#include "game/duel/hadiah.h"
#include "game/lobby/ads/siklus_iklan.h"

namespace game {

// The result screen's ads: one on the way back after enough play, and one that doubles the reward.
class IklanButton : public SiklusIklan {
 public:
  // The offers on the two result panels, and what takes their place once one was taken.
  Ref<Object> menuIklan01;
  Ref<Object> menuIklan02;
  Ref<Object> objGandaHadiah1;
  Ref<Object> objGandaHadiah2;

  void ButtonPlayIklan();
  // `status` is "win" or "lose". It pays once a match.
  void ButtonKali2hadiah(std::string_view status);

 private:
  void KirimHadiah(Hadiah hadiah);

  bool sudahDigandakan_ = false;
};

// Counts the time played in matches towards the ad on the way back. It counts in the save itself,
// so that it starts over when an ad has zeroed the count.
class TimerJlanInSceneLain : public Component {
 public:
  void OnFrame(float dt) override;
};

}  // namespace game
