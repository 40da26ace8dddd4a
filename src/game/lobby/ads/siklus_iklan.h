#pragma once

#include "engine/ads/ads.h"
#include "game/common/engine.h"

namespace game {

// The cycle that every rewarded ad goes through: load, show, pay, load the next.
class SiklusIklan : public Component {
 public:
  struct Aturan {
    // Seconds before the next load, after an ad was closed and after one failed.
    double jedaTutup = 0;
    double jedaGagal = 0;
    // Logged when a load fails.
    const char* pesanGagalLoad = nullptr;
    // Seconds before a failed load is tried again; 0 is never.
    double jedaUlang = 0;
  };

  void OnStart() override { AwalIklanAdmob(); }
  void OnDestroy() override { BayarYangTertunda(); }
  void OnQuit() override { BayarYangTertunda(); }

 protected:
  SiklusIklan() = default;
  explicit SiklusIklan(const Aturan& aturan) : aturan_(aturan) {}

  void AwalIklanAdmob();
  void LoadRewardedAd();
  bool BisaTampil() const { return rewardedAd && rewardedAd->CanShow(); }
  // Does nothing when no ad can be shown. `ditonton` runs when the ad was watched to its end.
  void Tayangkan(std::function<void()> ditonton);
  // Pays after `seconds`, or sooner when the scene or the game is left first.
  void BayarSetelah(double seconds, std::function<void()> bayar);

 private:
  void RegisterAdEvents();
  void BayarYangTertunda();

  Aturan aturan_;
  std::unique_ptr<RewardedAd> rewardedAd;
  std::function<void()> tertunda_;
};

}  // namespace game
