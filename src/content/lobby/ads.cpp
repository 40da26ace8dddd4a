/*
 * Adds the lobby's rewarded-ad feature: a menu card with a countdown, an offer of coins or gems,
 * and a thank-you panel, all handed to one component through its tampilan. That component and the
 * timer manager get scene objects of their own, while the timer's player hangs under the lobby's
 * root.
 */
#include "content/ads/ad_offer.h"
#include "content/lobby/lobby.h"
#include "game/lobby/ads/iklan_lobby.h"
#include "game/lobby/ads/iklan_timer.h"

namespace content {

void AddAds(const Lobby& lobby) {
  using IklanLobby = IklanAdmobRewardlLobby;
  Scene& scene = lobby.root.game().scene();

  Button& card = AddMenuCard(lobby, MenuCard::Iklan, "TampilkanPanel");
  card.sound.clear();
  // After the first visit the instance is the one kept from then, not the one added below.
  OnClick(card, [&scene] { scene.Instance<IklanLobby>()->TampilkanPanel(); });
  const AdOffer offer =
      AddAdOffer(lobby.panels, "panelTontonIklan",
                 {{"icons/coin", IklanLobby::kCoin}, {"icons/gem", IklanLobby::kDiamond}});
  constexpr Place kClock{kTop, {0, 6}, {92, 34}};
  // The plate and the label below share kClock, so the time lies exactly on its backing; both
  // belong to the card and are passed on separately.
  Object& clock = AddPlate(card.object(), "latarCd", kClock, Hollow(11)).object();
  scene.Add("IklanAdmobRewardlLobby").Add<IklanLobby>().tampilan = {
      .btnIklanBerhadiah = offer.btnIklanBerhadiah,
      .panelPesanSelamat = AddAdThanks(lobby.panels, "icons/gift"),
      .txtCdIklan = {AddLabel(card.object(), "txtCdIklan", kClock, "", Bold(23))},
      .latarCd = clock,
      .panelTontonIklan = offer.panel};

  scene.Add("IklanTimerManager").Add<IklanTimerManager>();
  lobby.AddComponent<IklanTimerPlayer>("IklanTimerPlayer");
}

}  // namespace content
