/*
 * Builds the dialog, thanks panel and button shared by the screens that offer an ad. It only lays
 * out widgets: the caller gets the button back and decides what a tap does.
 */
#include "content/ads/ad_offer.h"

namespace content {

AdOffer AddAdOffer(Object& parent, std::string name, const std::vector<AdPrize>& prizes) {
  constexpr float kPitch = 230;
  const Dialog dialog = AddDialog(parent, std::move(name), "Hadiah Gratis", Vec2{680, 460}, kGreen);
  AddLabel(dialog.body, "ajakan", {kTop, {0, 24}, {0, 44}, {1, 0}},
           "Tonton iklan sampai habis dan dapatkan:", Prose(28));
  // Centres the row: three prizes start at -230 * 2 / 2 = -230 and stand at -230, 0 and 230. The
  // cards are 206 wide, which leaves a gap of 24 between them.
  float x = -kPitch * static_cast<float>(prizes.size() - 1) / 2;
  for (const AdPrize& prize : prizes) {
    Object& card =
        AddPlate(dialog.body, "hadiah", {kTop, {x, 168}, {206, 206}}, Flat(kBlue.flat)).object();
    AddIcon(card, "sinar", Place::Fill(6), "effects/rays");
    AddIcon(card, "ikon", {kCentre, {0, -24}, {108, 108}}, prize.icon);
    AddLabel(card, "jumlah", {kBottom, {0, -40}, {180, 54}}, fmt::format("+{}", prize.amount),
             Bold(42));
    x += kPitch;
  }
  // The result holds references, so it must not be used once the dialog is destroyed.
  return {dialog.root, AddAdButton(dialog.body, "btnIklanBerhadiah", {kBottom, {0, -44}, {320, 84}},
                                   "Tonton Iklan")};
}

MessagePanel AddAdThanks(Object& parent, std::string icon) {
  return AddNotice(parent, "panelPesanSelamat", "txtInfo", "Hadiah!", std::move(icon));
}

Button& AddAdButton(Object& parent, std::string name, const Place& place, std::string text) {
  Button& button = AddTextButton(parent, std::move(name), place, std::move(text));
  // Replaces the place the label was given by AddTextButton. The wide inset of 76 keeps the text
  // clear of the icon added next, at the left edge.
  LabelOf(button).object().Get<Widget>().place = Place::Inset(76, 4, 16, 10);
  AddIcon(button.object(), "ikon", {kLeft, {44, -4}, {52, 52}}, "icons/tv");
  return button;
}

}  // namespace content
