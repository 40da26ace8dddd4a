#pragma once

#include "game/common/keys.h"
#include "game/lobby/ads/siklus_iklan.h"

namespace game {

// Makes an ad due every five minutes of real time, whatever the scene. Its state is in the save
// alone, so a full reset leaves nothing to write back. It needs a root object of its own.
class IklanTimerManager : public Component {
 public:
  static inline const Key<float>& KEY_TIMER = keys::kIklanTimerSisa;
  static inline const keys::Int& KEY_SIAP = keys::kIklanTimerSiap;

  float intervalIklan = KEY_TIMER.fallback;

  void OnCreate() override;
  void OnFrame(float) override;

  bool IklanSiap() const;
  void ResetTimer();

 private:
  void SetIklanSiap(bool nilai);
};

// Shows the ad that is due, again and again until it is watched to its end.
class IklanTimerPlayer : public SiklusIklan {
 public:
  IklanTimerPlayer();

  void OnStart() override;
  void OnFrame(float) override;

 private:
  void PlayIklan();
  void SelesaiTonton();
};

}  // namespace game
