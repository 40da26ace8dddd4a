/*
 * Keeps one rewarded ad in stock and pays for watched ones. A load fills rewardedAd, and its
 * closed and failed events each schedule the next load, with the pauses set in aturan_. A reward
 * waits in tertunda_ until its timer, or the end of the component, pays it.
 */
#include "game/lobby/ads/siklus_iklan.h"

#include "game/common/settings.h"

namespace game {

void SiklusIklan::AwalIklanAdmob() {
  game().Use<Ads>().Initialise(*this, {});
  LoadRewardedAd();
}

void SiklusIklan::LoadRewardedAd() {
  rewardedAd.reset();
  const auto loaded = [this](std::unique_ptr<RewardedAd> ad, std::string_view) {
    rewardedAd = std::move(ad);
    // A null ad means that the load failed.
    if (rewardedAd) return RegisterAdEvents();
    if (aturan_.pesanGagalLoad) log().Info(aturan_.pesanGagalLoad);
    if (aturan_.jedaUlang > 0) After(aturan_.jedaUlang, [this] { LoadRewardedAd(); });
  };
  game().Use<Ads>().Load(*this, game().Use<Settings>().adUnitId, loaded);
}

void SiklusIklan::RegisterAdEvents() {
  const auto muatLagi = [this](double jeda) {
    return [this, jeda] { After(jeda, [this] { LoadRewardedAd(); }); };
  };
  rewardedAd->closed.Connect(*this, muatLagi(aturan_.jedaTutup));
  rewardedAd->failed.Connect(*this, muatLagi(aturan_.jedaGagal));
}

void SiklusIklan::Tayangkan(std::function<void()> ditonton) {
  if (BisaTampil()) rewardedAd->Show(std::move(ditonton));
}

void SiklusIklan::BayarSetelah(double seconds, std::function<void()> bayar) {
  // Pays a reward that is still waiting, which the next line would otherwise overwrite.
  BayarYangTertunda();
  tertunda_ = std::move(bayar);
  After(seconds, [this] { BayarYangTertunda(); });
}

void SiklusIklan::BayarYangTertunda() {
  // Emptied before it is paid, so when the timer and OnDestroy both come here, the second finds
  // nothing and the reward is paid once.
  const auto bayar = std::exchange(tertunda_, {});
  if (!bayar) return;
  bayar();
  prefs().Save();
  game().speaker().Play("sfx/reward");
}

}  // namespace game
