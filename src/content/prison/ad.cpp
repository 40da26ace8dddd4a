/*
 * Adds the rewarded advert to the prison: a card in slot 6, the last of the bar, a panel offering
 * prison coins and a panel of thanks. The component is made first, because the card's click and
 * the panels are wired into it.
 */
#include "content/ads/ad_offer.h"
#include "content/prison/prison.h"
#include "game/lobby/ads/iklan_berhadiah.h"

namespace content::prison {

void AddAd(const Prison& prison) {
  constexpr const char* kCoin = "icons/prison-coin";
  auto& iklan = prison.AddComponent<IklanBerhadiah>("IklanBerhadiah");
  Button& card = AddToolCard(prison, 6, "BukaPanelPlayIklan", "icons/tv", "Iklan", kGreen);
  card.sound.clear();
  OnClick(card, [&iklan] { iklan.BukaPanelPlayIklan(); });
  iklan.txtCd = AddLabel(card.object(), "txtCd", {kTop, {0, -15}, {200, 26}}, "", Bold(19));

  const AdOffer offer =
      AddAdOffer(prison.panels, "panelPlayIklan", {{kCoin, IklanBerhadiah::kPenjaraCoins}});
  iklan.panelPlayIklan = offer.panel;
  iklan.btnIklanBerhadiah = offer.btnIklanBerhadiah;
  iklan.panelPesanSelamat = AddAdThanks(prison.panels, kCoin);
}

}  // namespace content::prison
