/*
 * Puts adverts on a match's result panels: one behind the way back, and one that offers a duel's
 * pay again. Both functions share a single IklanButton beneath the HUD's panels, so either may be
 * called first, and for several panels. The offer hands that component its button box and a hidden
 * stamp, with one pair kept for a win and another for any other result.
 */
#include "content/ads/result_ads.h"

#include "content/ads/ad_offer.h"
#include "game/lobby/ads/iklan_button.h"

namespace content {

namespace {

// Looks before it adds, so a later panel gets the same component and no second timer.
IklanButton& MatchAds(const Hud& hud) {
  if (auto* added = hud.panels.FindBeneath<IklanButton>()) return *added;
  hud.panels.AddChild("TimerJlanInSceneLain").Add<TimerJlanInSceneLain>();
  return hud.panels.AddChild("IklanButton").Add<IklanButton>();
}

// Takes the offer's place, and names what was paid on top.
Object& AddDoubledStamp(Object& body, std::string name, const Place& place, Hadiah hadiah) {
  Object& stamp = AddPlate(body, std::move(name), place, Flat(kYellow.flat)).object();
  stamp.SetActive(false);
  PopsIn(stamp);
  AddLabel(stamp, "judul", {kTop, {0, 22}, {280, 30}}, "Hadiah digandakan!", Prose(22, kInk));
  AddIcon(stamp, "ikon", {kBottom, {-112, -26}, {34, 34}}, "icons/coin");
  AddLabel(stamp, "koin", {kBottom, {-40, -27}, {100, 36}}, fmt::format("+{}", hadiah.coin),
           Bold(28));
  AddIcon(stamp, "ikon", {kBottom, {56, -26}, {34, 34}}, "icons/gem");
  AddLabel(stamp, "diamond", {kBottom, {102, -27}, {50, 36}}, fmt::format("+{}", hadiah.diamond),
           Bold(28));
  return stamp;
}

}  // namespace

void LeavesThroughAd(const Hud& hud, const ResultPanel& panel) {
  // The component is held by reference, so it has to outlive this button.
  OnClick(panel.leave, [&iklan = MatchAds(hud)] { iklan.ButtonPlayIklan(); });
}

void OfferDoubledPay(const Hud& hud, const ResultPanel& panel, Hasil hasil) {
  constexpr Place kOffer{kBottomRight, {-180, -44}, {320, 80}};
  // Clears the right corner, where the offer and later its stamp go.
  panel.leave.object().Get<Widget>().place = {kBottomLeft, {170, -44}, {300, 80}};

  // Whatever is not Winner counts as "lose" and fills the second pair of fields.
  const bool menang = hasil == Hasil::Winner;
  IklanButton& iklan = MatchAds(hud);
  Object& menu = AddBox(panel.body, menang ? "menuIklan01" : "menuIklan02", kOffer);
  OnClick(AddAdButton(menu, "ButtonKali2hadiah", Place::Fill(), "Hadiah x2"),
          [&iklan, menang] { iklan.ButtonKali2hadiah(menang ? "win" : "lose"); });
  (menang ? iklan.menuIklan01 : iklan.menuIklan02) = menu;
  (menang ? iklan.objGandaHadiah1 : iklan.objGandaHadiah2) = AddDoubledStamp(
      panel.body, menang ? "objGandaHadiah1" : "objGandaHadiah2", kOffer, HadiahDuel(hasil));
}

}  // namespace content
