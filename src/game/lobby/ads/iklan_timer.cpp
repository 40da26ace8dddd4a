/*
 * Shows an ad at a fixed interval of real time. The manager counts down in the save and raises a
 * flag at zero; the player component looks for that flag and shows an ad. Only an ad watched to
 * its end lowers the flag and restarts the countdown.
 */
#include "game/lobby/ads/iklan_timer.h"

namespace game {

void IklanTimerManager::OnCreate() {
  if (scene().ClaimInstance(*this)) {
    object().KeepAcrossScenes();
  } else {
    object().Destroy();
  }
}

void IklanTimerManager::OnFrame(float) {
  if (IklanSiap()) return;
  // A saved remainder longer than intervalIklan is cut down to it, so it cannot stretch the wait.
  const float sisaWaktu =
      std::min(KEY_TIMER.Read(prefs()), intervalIklan) - game().clock().RealFrameTime();
  KEY_TIMER.Write(prefs(), std::max(sisaWaktu, 0.f));
  if (sisaWaktu <= 0) SetIklanSiap(true);
}

bool IklanTimerManager::IklanSiap() const { return KEY_SIAP.IsOn(prefs()); }

void IklanTimerManager::ResetTimer() {
  KEY_TIMER.Write(prefs(), intervalIklan);
  SetIklanSiap(false);
}

void IklanTimerManager::SetIklanSiap(bool nilai) {
  KEY_SIAP.Write(prefs(), nilai);
  prefs().Save();
}

IklanTimerPlayer::IklanTimerPlayer()
    : SiklusIklan({.jedaTutup = 0.7,
                   .jedaGagal = 1,
                   .pesanGagalLoad = "[IklanTimer] Gagal load, retry 10 detik...",
                   .jedaUlang = 10}) {}

void IklanTimerPlayer::OnStart() {
  // Loads once Initialise reports back, where the base class's OnStart loads straight after the
  // call.
  game().Use<Ads>().Initialise(*this, [this] { LoadRewardedAd(); });
}

void IklanTimerPlayer::OnFrame(float) {
  const auto* timer = scene().Instance<IklanTimerManager>();
  // Asked every frame while an ad is due; Tayangkan does nothing until one can be shown.
  if (timer && timer->IklanSiap()) PlayIklan();
}

void IklanTimerPlayer::PlayIklan() {
  Tayangkan([this] { SelesaiTonton(); });
}

void IklanTimerPlayer::SelesaiTonton() {
  if (auto* timer = scene().Instance<IklanTimerManager>()) timer->ResetTimer();
  log().Info("[IklanTimer] Selesai ditonton, timer direset.");
}

}  // namespace game
