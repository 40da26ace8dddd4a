/*
 * Builds the shop where fighters are upgraded: a window with a legend of what each level gives,
 * and a list with one card per fighter of the roster. AddCard returns the labels, bars and button
 * of its card, and AddUpgradeShop collects these in the component's `kartu`, in roster order.
 */
#include "content/figure/figure.h"
#include "content/lobby/shops/shop_window.h"
#include "game/common/roster.h"
#include "game/lobby/shops/shop_upgrade_kemampuan_karakter.h"

namespace content {

namespace {

struct Ability {
  const char* icon;
  const char* gain;
  Tone tone;
};

// The order sets the legend, the place on the card and the index in `imgtingkatan`, so moving an
// entry moves its bar in all three.
constexpr Ability kAbilities[] = {
    {"icons/heart", "Darah +10%", kRed},
    {"icons/sandal", "Kecepatan +4%", kGreen},
    {"icons/bolt", "Isi energi +4%", kYellow},
    {"icons/clock", "Isi skill +10%", kSky},
};

void AddLegend(Object& body) {
  Object& legend =
      AddPlate(body, "keterangan", {kTop, {0, 24}, {0, 48}, {1, 0}}, Hollow()).object();
  AddLabel(legend, "teks", {kLeft, {110, 0}, {180, 36}}, "Tiap tingkat:", Bold(23, kYellow.flat));
  // Icons stand at 250, 478, 706 and 934, each with its text centred 114 further on.
  float x = 250;
  for (const Ability& ability : kAbilities) {
    AddIcon(legend, "ikon", {kLeft, {x, 0}, {34, 34}}, ability.icon);
    AddLabel(legend, "teks", {kLeft, {x + 114, 0}, {180, 36}}, ability.gain,
             Bold(22, kWhite, Align::Start));
    x += 228;
  }
}

ShopUpgradeKemampuanKarakter::Kartu AddCard(Object& list, int karakter) {
  const std::string name(kRoster[karakter].name);
  Object& card = AddPlate(list, name, {}, kCard).object();
  AddPortrait(card, "gambar", {kTopLeft, {70, 70}, {112, 112}},
              FighterSheet(karakter) + "/portrait");
  AddLabel(card, "nama", {kTopLeft, {248, 27}, {220, 32}}, name, Prose(26, kInk, Align::Start));

  ShopUpgradeKemampuanKarakter::Kartu kartu;
  kartu.infotingkatanTiapKarater =
      AddLabel(card, "infotingkatanTiapKarater", {kTopLeft, {248, 54}, {220, 26}}, "",
               Prose(20, kWood.flat, Align::Start));
  for (int i = 0; i < std::ssize(kAbilities); ++i) {
    // Fills two columns row by row: ability 1 lies at (262, 84) and ability 2 at (150, 113).
    const Vec2 at{150.f + 112 * (i % 2), 84.f + 29 * (i / 2)};
    AddIcon(card, "ikon", {kTopLeft, at, {25, 25}}, kAbilities[i].icon);
    // The track starts 16 right of the icon's middle, just past its edge. The coloured bar lies 3
    // inside it, which leaves the outline in view.
    Object& track =
        AddPlate(card, "jalur", {kTopLeft, at + Vec2{55, 0}, {78, 18}}, {kPanel.flat, 9, 3, kInk})
            .object();
    kartu.imgtingkatan.emplace_back(AddPlate(track, fmt::format("imgtingkatan{}", i + 1),
                                             Place::Fill(3), {kAbilities[i].tone.flat, 6}));
  }
  kartu.upgradebtnkarakter =
      AddTextButton(card, "upgradebtnkarakter", {kBottom, {0, -48}, {-28, 66}, {1, 0}}, "");
  return kartu;
}

}  // namespace

void AddUpgradeShop(const Lobby& lobby) {
  Object& root = AddShopRoot(lobby, "ShopUpgradeKemampuanKarakter");
  const Dialog dialog = AddDialog(root, "panelUpgrade", "Upgrade Karakter", kTallScreen, kGreen);
  Opens(AddMenuCard(lobby, MenuCard::Upgrade, "bukaUpgrade"), dialog.root);
  AddLegend(dialog.body);
  // The legend takes the top 48, so the list starts 10 below it.
  Object& list = AddList(dialog.body, "parentItem", Place::Inset(0, 58, 0, 0), {372, 216}).object();

  auto& shop = root.Add<ShopUpgradeKemampuanKarakter>();
  shop.objpanelpesan = AddScreenToast(dialog, "objpanelpesan", "textPesan");
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    // The index in `kartu` is the fighter's roster number, so no fighter may be skipped here.
    shop.kartu.push_back(AddCard(list, karakter));
  }
}

}  // namespace content
