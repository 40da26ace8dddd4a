/*
 * Pings a target in an endless loop and shows or hides a notice by the result. The refresh button
 * runs the same check between rounds.
 */
#include "game/lobby/internet_connection_checker.h"

#include "engine/web/pinger.h"
#include "game/common/settings.h"

namespace game {

void InternetConnectionChecker::OnStart() {
  refreshJaringan->clicked.Connect(*this, [this] { OnRefreshClicked(); });
  Run(LoopCekKoneksi());
}

Routine InternetConnectionChecker::LoopCekKoneksi() {
  for (;;) {
    co_await CekKoneksi();
    co_await Seconds(checkInterval);
  }
}

Routine InternetConnectionChecker::CekKoneksi() {
  constexpr double kBatasWaktu = 5;
  // Sets the flag and tells whether it was already set, so a tap during a running check ends here.
  if (std::exchange(isChecking, true)) co_return;
  const Ping ping = game().Use<Pinger>().Send(game().Use<Settings>().pingTarget);
  const Ticks batas = game().clock().now() + ToTicks(kBatasWaktu);
  while (!ping.Done() && game().clock().now() < batas) co_await NextFrame();
  // Both a ping still open after 5 seconds and a negative answer bring up the notice.
  panelPesan->SetActive(!ping.Done() || ping.Answer() < 0);
  isChecking = false;
}

}  // namespace game
