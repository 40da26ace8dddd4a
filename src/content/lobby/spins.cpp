/*
 * Builds the lucky spin window, with a side column and a floor that holds two slot machines, one
 * for emoji and one for fighter skins. Both machines take the same place, and the tab bar chooses
 * which one shows. The components are added to the lobby and not to the window, and are then given
 * the parts they drive. The column also holds the red diamond balance and an ad button for earning
 * more.
 */
#include "content/ads/ad_offer.h"
#include "content/cosmetics/emoji.h"
#include "content/figure/figure.h"
#include "content/lobby/furniture.h"
#include "content/lobby/slot_machine.h"
#include "content/ui/tabs.h"
#include "game/lobby/ads/iklan_berhadiah.h"
#include "game/lobby/spins/event_keberuntungan.h"

namespace content {

namespace {

// Sets the column, the ad button and the left edge of the floor, which starts 16 beyond the
// column.
constexpr float kSideWidth = 300;

void AddRedDiamondAd(const Lobby& lobby, Object& side, MessagePanel thanks) {
  Object& face =
      AddPlate(side, "btnIklanBerhadiah", {kBottom, {0, -66}, {kSideWidth, 124}}, Raised(kGreen))
          .object();
  AddIcon(face, "ikon", {kTop, {-62, 42}, {58, 58}}, "icons/tv");
  AddLabel(face, "jumlah", {kTop, {8, 42}, {60, 48}}, "+1", Bold(38));
  AddIcon(face, "hadiah", {kTop, {66, 44}, {52, 52}}, "icons/gem-red");
  auto& iklan = lobby.AddComponent<IklanBerhadiahDiamondMerah>("IklanBerhadiahDiamondMerah");
  iklan.btnIklanBerhadiah = MakeButton(face);
  iklan.txtCd = AddLabel(face, "txtCd", {kBottom, {0, -32}, {200, 38}}, "", Bold(28));
  // The button, its countdown text and the thanks panel all go to the one component, which is how
  // an ad on this button ends in that message.
  iklan.panelPesanSelamat = std::move(thanks);
}

}  // namespace

void AddSpins(const Lobby& lobby) {
  const MessagePanel thanks = AddAdThanks(lobby.panels, "icons/gem-red");
  const Dialog dialog =
      AddDialog(lobby.panels, "panelSpin", "Spin Keberuntungan", kScreen, kPurple);
  Opens(AddMenuCard(lobby, MenuCard::Spin, "spin"), dialog.root);
  Object& side = AddBox(dialog.body, "sisi", {kLeft, {kSideWidth / 2, 0}, {kSideWidth, 0}, {0, 1}});
  Object& floor = AddBox(dialog.body, "lantai", Place::Inset(kSideWidth + 16, 0, 0, 0));

  auto& emoji = lobby.AddComponent<EventKeberuntunganSpinEmoji>("EventKeberuntunganSpinEmoji");
  emoji.itemSprites = EmojiSprites();
  emoji.JumlahDiamondMerah =
      AddBalance(side, "JumlahDiamondMerah", {kTop, {0, 204}, {0, 76}, {1, 0}}, "icons/gem-red");
  Object& emojiMachine = AddSlotMachine(floor, "mesinEmoji", emoji, "spin/cabinet-emoji",
                                        {"emoji/0", "emoji/7", "emoji/14", "emoji/21", "emoji/28"});

  auto& skin =
      lobby.AddComponent<EventKeberuntunganSpinSkinkarakter>("EventKeberuntunganSpinSkinkarakter");
  const auto portrait = [](int karakter) { return FighterSheet(karakter, 0) + "/portrait"; };
  // The showcase needs one portrait per reel, so the roster must have at least five fighters.
  Object& skinMachine =
      AddSlotMachine(floor, "mesinSkin", skin, "spin/cabinet-skin",
                     {portrait(0), portrait(1), portrait(2), portrait(3), portrait(4)});

  // The tabs refer to the machines, so both must exist by now. From the top, the tabs end at 156,
  // the balance covers 166 to 242 and the hint 254 to 374.
  AddTabBar(side, "tabSpin", {kTop, {0, 76}, {0, 160}, {1, 0}},
            {{"tabSpinEmoji", "Spin Emoji", "icons/emo", emojiMachine},
             {"tabSpinSkin", "Spin Skin", "icons/shirt", skinMachine}},
            kPurple, TabsRun::Down);
  AddLabel(side, "petunjuk", {kTop, {0, 314}, {-8, 120}, {1, 0}},
           "Lima gambar yang sama jadi milikmu! Cari diamond merah lewat misi karakter atau iklan.",
           Prose(22));
  AddRedDiamondAd(lobby, side, thanks);
}

}  // namespace content
