/*
 * Builds the lobby's emoji, pet and pet skin shops and puts a pet on the podium. Furnish gives
 * each shop component a window, a list, a card builder and a toast. Menu cards open the emoji and
 * pet windows, while the skin window opens from a button on each pet card, so the skin shop has to
 * be built before the pet shop.
 */
#include "content/cosmetics/emoji.h"
#include "content/cosmetics/pets.h"
#include "content/lobby/shops/shop_window.h"
#include "game/lobby/shops/pet_panggung.h"
#include "game/lobby/shops/shop_emoji.h"

namespace content {

namespace {

// The button is as wide as its card less 24, so 130 on a 154 wide emoji card. It covers 14 to 78
// above the card's foot. The price covers 82 to 116 and the glow ends at 120, so a change to one
// height means moving the others.
constexpr Place kCardFoot{kBottom, {0, -46}, {-24, 64}, {1, 0}};

void BuildCard(Object& card, Color glow) {
  card.Add<Widget>(Place{});
  card.Add<Plate>(kCard);
  AddPlate(card, "cahaya", Place::Inset(12, 12, 12, 120), {glow, 12});
  // Shows when the button over it has gone.
  AddIcon(card, "centang", {kBottom, {0, -46}, {48, 48}}, "icons/check");
  AddIcon(card, "thumbnail", Place::Inset(20, 18, 20, 126), "");
  AddPrice(card, "harga", {kBottom, {0, -99}, {-24, 34}, {1, 0}}, Prose(26, kInk), -36);
  AddShopButton(card, "btnAksi", kCardFoot);
}

struct ShopLook {
  const char* name;
  const char* title;
  Tone tone;
  Place frame;
  Vec2 card;
  Color glow;
};

// Gives a shop its window, its list and its messages, and returns the window.
Object& Furnish(ItemShop& shop, const ShopLook& look) {
  const Dialog dialog = AddDialog(shop.object(), look.name, look.title, look.frame, look.tone);
  shop.parentItem = AddList(dialog.body, "parentItem", Place::Fill(), look.card).object();
  // The glow is captured by value because callers pass `look` as a temporary, and the builder is
  // kept long after that is gone.
  shop.prefabItem = {"prefabItem", [glow = look.glow](Object& card) { BuildCard(card, glow); }};
  shop.panelPesan = AddScreenToast(dialog, "panelPesan", "txtPesan");
  return dialog.root;
}

std::vector<PetSkinThumbnails> PetThumbnails() {
  std::vector<PetSkinThumbnails> thumbnails;
  for (int pet = 0; pet < kPetCount; ++pet) thumbnails.push_back({PetSprites(pet)});
  return thumbnails;
}

void AddPetOnPodium(const Lobby& lobby) {
  auto& panggung = lobby.AddComponent<PetPanggung>("PetPanggung");
  panggung.daftarThumbnailPerPet = PetThumbnails();
  panggung.tempatPet = lobby.podium.AddChild("tempatPet", {-162, -12});
  panggung.imagePet = AddPetFigure(*panggung.tempatPet, 0, 0.85f);
}

}  // namespace

void AddEmojiShop(const Lobby& lobby) {
  auto& shop = AddShopRoot(lobby, "ShopEmoji").Add<ShopEmoji>();
  shop.emojiThumbnails = EmojiSprites();
  Button& card = AddMenuCard(lobby, MenuCard::Emoji, "bukaEmoji");
  Opens(card,
        Furnish(shop,
                {"panelShopEmoji", "Toko Emoji", kPurple, kTallScreen, {154, 226}, Rgb(0xE6D8F5)}));
  OnClick(card, [&shop] { shop.TampilkanShop(); });
}

void AddPetShop(const Lobby& lobby) {
  auto& skins = AddShopRoot(lobby, "ShopPetSkin").Add<ShopPetSkin>();
  skins.daftarThumbnailPerPet = PetThumbnails();
  Object& skinWindow = Furnish(
      skins,
      {"panelShopPetSkin", "Skin Pet", kPink, BelowBar({860, 396}), {256, 310}, Rgb(0xFFD9E0)});
  // The pet window is added later and opens this one from its cards, so the depth keeps the skins
  // in front of it.
  skinWindow.depth = 1;

  auto& shop = AddShopRoot(lobby, "ShopPet").Add<ShopPet>();
  // Takes the first sprite as the pet's thumbnail, so each pet needs at least one.
  for (int pet = 0; pet < kPetCount; ++pet) shop.petThumbnails.push_back(PetSprites(pet)[0]);
  Opens(AddMenuCard(lobby, MenuCard::Pet, "bukaPet"),
        Furnish(shop, {"panelShopPet", "Toko Pet", kTeal, kScreen, {219, 249}, Rgb(0xD5EBB6)}));
  // Wraps the builder that Furnish has just set, so this must come after it. The old builder is
  // copied before the assignment; held by reference, it would call itself without end.
  shop.prefabItem.build = [buildCard = shop.prefabItem.build, &skins, &skinWindow](Object& card) {
    buildCard(card);
    Button& button =
        AddRoundButton(card, "ButtonRefresh", kTopRight, {-38, 38}, 64, "icons/shirt", kPink);
    Opens(button, skinWindow);
    OnClick(button, [&skins] { skins.ButtonRefresh(); });
  };

  AddPetOnPodium(lobby);
}

}  // namespace content
