/*
 * Builds a small notice at the top of the home screen, which starts hidden, and hands it and its
 * refresh button to InternetConnectionChecker; nothing here shows the notice again or gives the
 * button a handler.
 */
#include "content/lobby/lobby.h"
#include "game/lobby/internet_connection_checker.h"

namespace content {

void AddOfflineNotice(const Lobby& lobby) {
  Object& notice =
      AddPlate(lobby.home, "panelPesan", {kTop, {-100, 114}, {330, 46}}, Flat(kCream.flat, 23))
          .object();
  notice.SetActive(false);
  PopsIn(notice);
  AddIcon(notice, "ikon", {kLeft, {32, 0}, {32, 32}}, "icons/wifi-off");
  AddLabel(notice, "teks", Place::Inset(56, 4, 52, 4), "Tidak ada koneksi", Prose(23, kInk));
  auto& checker = lobby.AddComponent<InternetConnectionChecker>("InternetConnectionChecker");
  checker.panelPesan = notice;
  checker.refreshJaringan =
      AddRoundButton(notice, "refreshJaringan", kRight, {-14, 2}, 64, "icons/refresh", kBlue);
}

}  // namespace content
