#include "content/figure/figure.h"
#include "content/lobby/lobby.h"
#include "content/lobby/slot_machine.h"
#include "content/ui/tabs.h"
#include "game/lobby/spins/event_keberuntungan.h"

namespace content {

namespace {

constexpr int kEmojiCount = 50;
constexpr float kSideWidth = 240;

Label& AddBalance(Object& side) {
  Object& hollow = AddPlate(side, "saldo", {kTop, {0, 222}, {0, 84}, {1, 0}}, Hollow()).object();
  AddIcon(hollow, "ikon", {kLeft, {48, 0}, {60, 60}}, "icons/gem-red");
  return AddLabel(hollow, "JumlahDiamondMerah", Place::Inset(88, 4, 22, 4), "",
                  Bold(40, kWhite, Align::End));
}

}  // namespace

void AddSpins(const Lobby& lobby) {
  const Dialog dialog =
      AddDialog(lobby.panels, "panelSpin", "Spin Keberuntungan", Vec2{1120, 640}, kPurple);
  Opens(AddMenuCard(lobby, MenuCard::Spin, "spin"), dialog.root);
  Object& side = AddBox(dialog.body, "sisi", {kLeft, {kSideWidth / 2, 0}, {kSideWidth, 0}, {0, 1}});
  Object& floor = AddBox(dialog.body, "lantai", Place::Inset(kSideWidth + 16, 0, 0, 0));

  auto& emoji = lobby.AddComponent<EventKeberuntunganSpinEmoji>("EventKeberuntunganSpinEmoji");
  for (int i = 0; i < kEmojiCount; ++i) emoji.itemSprites.push_back(fmt::format("emoji/{}", i));
  emoji.jumlahDiamondMerah = AddBalance(side);
  Object& emojiMachine = AddSlotMachine(floor, "mesinEmoji", emoji, "spin/cabinet-emoji",
                                        {"emoji/0", "emoji/7", "emoji/14", "emoji/21", "emoji/28"});

  auto& skin =
      lobby.AddComponent<EventKeberuntunganSpinSkinkarakter>("EventKeberuntunganSpinSkinkarakter");
  const auto portrait = [](int karakter) { return FighterSheet(karakter, 0) + "/portrait"; };
  Object& skinMachine =
      AddSlotMachine(floor, "mesinSkin", skin, "spin/cabinet-skin",
                     {portrait(0), portrait(1), portrait(2), portrait(3), portrait(4)});

  AddTabBar(side, "tabSpin", {kTop, {0, 82}, {0, 172}, {1, 0}},
            {{"tabSpinEmoji", "Spin Emoji", "icons/emo", emojiMachine},
             {"tabSpinSkin", "Spin Skin", "icons/shirt", skinMachine}},
            kPurple, TabsRun::Down);
  AddLabel(side, "petunjuk", {kTop, {0, 340}, {-8, 130}, {1, 0}},
           "Lima gambar yang sama jadi milikmu! Cari diamond merah lewat misi karakter atau iklan.",
           Prose(21));
  // For the button of the red-diamond ad.
  AddBox(side, "tempatIklanSpin", {kBottom, {0, -70}, {kSideWidth, 136}});
}

}  // namespace content
