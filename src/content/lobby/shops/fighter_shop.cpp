/*
 * Builds the fighter shop: a stage with the previewed fighter on the left, and name, skills and
 * skins on the right. ShopKarakter holds the previews and reports a fighter's index through
 * `ditampilkan`. The backdrop, the counter and the skill info each listen to that signal, so they
 * need not know one another. ShopKarakterSkin sits on the same root and gets its own list of skins
 * and prices. A separate dialog offers payment in coins or diamonds.
 */
#include "content/figure/basic_clips.h"
#include "content/lobby/shops/shop_window.h"
#include "content/ui/skill_info.h"
#include "game/common/roster.h"
#include "game/lobby/shops/shop_karakter.h"
#include "game/lobby/shops/shop_karakter_skin.h"

namespace content {

namespace {

constexpr float kStageWidth = 500;
// One price per skin slot, the same for each fighter. If kSkinsPerFighter grows and no price is
// added, the new slot costs 0.
constexpr int kSkinPrices[kSkinsPerFighter] = {40, 60};
constexpr Color kBackdrops[] = {Rgb(0xFFDD8A), Rgb(0xFFC4CC), Rgb(0xA9DFF5), Rgb(0xC8E59F),
                                Rgb(0xD2BCEB), Rgb(0xFFC79A), Rgb(0xA8E3D0)};

// Only a recipe: the figure is built when the template is used. `karakter` is captured by value
// because the lambda outlives this call.
Template Preview(int karakter) {
  return {std::string(kRoster[karakter].name), [karakter](Object& figure) {
            AddFigure(figure, FighterSheet(karakter), 1.02f);
            AddShowAnimator(figure);
          }};
}

void AddStage(Object& body, ShopKarakter& shop) {
  Plate& backdrop =
      AddPlate(body, "pentas", {kLeft, {kStageWidth / 2, 0}, {kStageWidth, -8}, {0, 1}},
               Flat(kBackdrops[0]));
  Object& stage = backdrop.object();
  Object& rays = stage.AddChild("sinar", {0, 40});
  rays.Add<Image>("effects/rays", 1.05f);
  // One full turn over the clip's whole length of 40. It ends at -360, which looks the same as 0,
  // so the loop shows no jump.
  const Track turn{.object = Track::kSelf, .keys = {{0}, {40, {}, -360}}};
  rays.Add<Animator>(Clip{.name = "putar", .length = 40, .loop = true, .tracks = {turn}});
  stage.AddChild("podium", {0, -130}).Add<Image>("lobby/podium", 0.8f);
  stage.AddChild("bayangan", {0, -134}).Add<Image>("effects/shadow");
  shop.t4Spawn = stage.AddChild("t4Spawn", {-6, -138});
  // Pushed in roster order, so a preview's position in the list is its fighter's index.
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    shop.prbKarakter.push_back(Preview(karakter));
  }
  shop.btnGeserKiri =
      AddRoundButton(stage, "btnGeserKiri", kLeft, {52, 0}, 76, "icons/left", kYellow);
  shop.btnGeserkanan =
      AddRoundButton(stage, "btnGeserkanan", kRight, {-52, 0}, 76, "icons/right", kYellow);
  shop.btnKarakter = AddShopButton(stage, "btnKarakter", {kBottom, {0, -52}, {280, 76}});
  shop.ditampilkan.Connect(backdrop, [&backdrop](int karakter) {
    // The seven colours repeat, so fighter 7 gets fighter 0's colour and the roster may outgrow
    // the list.
    backdrop.style.color = kBackdrops[karakter % std::size(kBackdrops)];
  });
}

void AddHeading(Object& details, ShopKarakter& shop) {
  // Ends 116 from the right edge, just clear of the counter, which takes up the last 112.
  shop.textNamaKarakter =
      AddLabel(details, "textNamaKarakter", {kTop, {-54, 30}, {-124, 56}, {1, 0}}, "",
               Bold(44, kYellow.flat, Align::Start));
  Object& pill =
      AddPlate(details, "urutan", {kTopRight, {-56, 32}, {112, 40}}, Hollow(20)).object();
  Label& count = AddLabel(pill, "teks", Place::Fill(4), "", Bold(22, kCream.flat));
  shop.ditampilkan.Connect(count, [&count](int karakter) {
    // The index counts from 0 and players count from 1, so the last fighter reads as the roster's
    // size on both sides.
    count.text = fmt::format("{} / {}", karakter + 1, kRosterSize);
  });
}

void AddSkinView(Object& root, const Dialog& dialog, Object& details) {
  Object& row =
      AddPlate(details, "ShopKarakterSkin", {kBottom, {0, -54}, {0, 100}, {1, 0}}, Hollow())
          .object();
  // The component goes on the shop's root, although an object of the same name holds its controls.
  auto& skins = root.Add<ShopKarakterSkin>();
  skins.btnPrevSkin = AddRoundButton(row, "btnPrevSkin", kLeft, {42, 0}, 64, "icons/left", kPink);
  skins.potretSkin = AddPortrait(row, "potretSkin", {kLeft, {121, 0}, {84, 84}}, "");
  skins.btnNextSkin = AddRoundButton(row, "btnNextSkin", kLeft, {200, 0}, 64, "icons/right", kPink);
  AddLabel(row, "judulSkin", {kLeft, {334, -20}, {170, 30}}, "Skin", Bold(24, kPink.flat));
  skins.textHargaSkin =
      AddPrice(row, "textHargaSkin", {kLeft, {346, 16}, {136, 32}}, Bold(22), -82);
  skins.btnAksiSkin = AddShopButton(row, "btnAksiSkin", {kRight, {-110, -1}, {196, 72}});
  // The label is taken from the button, so `btnAksiSkin` has to be set before this.
  skins.textBtnAksiSkin = LabelOf(*skins.btnAksiSkin);
  skins.textBtnAksiSkin->object().name = "textBtnAksiSkin";
  skins.panelPesan = AddScreenToast(dialog, "panelPesan", "isiPesan");
  for (int karakter = 0; karakter < kRosterSize; ++karakter) {
    skins.daftarSpriteDefaultKarakter.push_back(FighterSheet(karakter));
    // Both outer lists grow once per fighter, so they share the fighter's index. Within
    // `daftarSkin` the position is the skin's number, which also picks its price.
    auto& daftarSkin = skins.daftarKarakter.emplace_back().daftarSkin;
    for (int skin = 0; skin < kSkinsPerFighter; ++skin) {
      daftarSkin.push_back({kSkinPrices[skin], FighterSheet(karakter, skin)});
    }
  }
}

// A card for one currency, centred at `x`. The button starts without a caption, so the price has
// to be written on it later. At -146 and 146, two cards 270 wide leave 22 between them.
Button& AddPayment(Object& body, std::string name, float x, std::string title, std::string icon) {
  Object& card = AddPlate(body, "pilihan", {kCentre, {x, 0}, {270, 0}, {0, 1}}, kCard).object();
  AddLabel(card, "mataUang", {kTop, {0, 32}, {240, 36}}, std::move(title), Prose(28, kInk));
  AddIcon(card, "ikon", {kTop, {0, 116}, {112, 112}}, std::move(icon));
  return AddTextButton(card, std::move(name), {kBottom, {0, -54}, {230, 76}}, "");
}

void AddPaymentChoice(Object& root, ShopKarakter& shop) {
  const Dialog dialog = AddDialog(root, "panelKonfirmasiPembayaran", "Bayar Pakai Apa?",
                                  BelowBar({620, 366}), kGreen);
  // This dialog is added before the shop's own, so it relies on its depth and not on the order of
  // adding to appear over it.
  dialog.root.depth = 1;
  shop.panelKonfirmasiPembayaran = dialog.root;
  shop.btnPakaiCoin = AddPayment(dialog.body, "btnPakaiCoin", -146, "Coin", "icons/coin");
  shop.btnPakaiDiamond = AddPayment(dialog.body, "btnPakaiDiamond", 146, "Diamond", "icons/gem");
}

}  // namespace

void AddFighterShop(const Lobby& lobby) {
  Object& root = AddShopRoot(lobby, "ShopKarakter");
  auto& shop = root.Add<ShopKarakter>();
  AddPaymentChoice(root, shop);
  const Dialog dialog = AddDialog(root, "panelShopKarakter", "Toko Karakter", kScreen, kOrange);
  shop.objPanelPesan = AddScreenToast(dialog, "objPanelPesan", "isiPesan");
  AddStage(dialog.body, shop);

  Object& details = AddBox(dialog.body, "rincian", Place::Inset(kStageWidth + 16, 0, 0, 0));
  AddHeading(details, shop);
  // Leaves 62 at the top, where the heading ends at 58, and 110 at the bottom, where the skin row
  // reaches up to 104.
  InfosSkillKarakter& infos = AddSkillInfo(details, Place::Inset(0, 62, 0, 110));
  infos.modeLobby = true;
  // UpdateInfoKarakter takes no index, so the signal serves only as a cue to refresh.
  shop.ditampilkan.Connect(infos, [&infos](int) { infos.UpdateInfoKarakter(); });
  AddSkinView(root, dialog, details);

  Button& card = AddMenuCard(lobby, MenuCard::Karakter, "ButtonOnPanelShopKarakter");
  // One press does both: it opens the dialog and calls ButtonOnPanelShopKarakter.
  Opens(card, dialog.root);
  OnClick(card, [&shop] { shop.ButtonOnPanelShopKarakter(); });
}

}  // namespace content
