/*
 * Builds the missions dialog with three tabs: missions by fighter, by rank title, and for visiting
 * links. The first two hand their component a row template and an empty list, while the link
 * missions are a fixed set whose rows are made here. All three share the look of a row and of its
 * button, and each returns its page for the tab bar to show.
 */
#include "content/figure/figure.h"
#include "content/lobby/furniture.h"
#include "content/ui/tabs.h"
#include "game/common/settings.h"
#include "game/lobby/missions/misi_gameplay.h"
#include "game/lobby/missions/misi_keahlian.h"
#include "game/lobby/missions/misi_medsos.h"

namespace content {

namespace {

// The height of each row in all three lists; the row's measures below are chosen for it.
constexpr float kRowHeight = 82;
// Reaches from 489 to 9 before the row's right edge. The mission's text stops at 500, so a wider
// button needs a larger inset in DressRow.
constexpr Place kButtonPlace{kRight, {-249, -2}, {480, 64}};

// The table is sized by MisiMedsos::kJumlahMisi. Raising that without adding a line here leaves a
// null text, from which no std::string can be made.
struct LinkMission {
  const char* text;
  const char* icon;
};

// In the order of the settings' mission links.
constexpr LinkMission kLinkMissions[MisiMedsos::kJumlahMisi] = {
    {"Kunjungi kanal video kami.", "icons/link-video"},
    {"Tonton video pendek kami.", "icons/link-music"},
    {"Gabung ke saluran obrolan kami.", "icons/link-chat"},
    {"Lihat galeri foto kami.", "icons/link-photo"},
    {"Kunjungi kanal video studio animasi.", "icons/tv"},
};

// Used for template rows and fixed rows alike. The picture covers 12 to 76 from the left, and the
// text begins at 90.
void DressRow(Object& row, std::string text, std::string picture) {
  row.Add<Widget>(Place{});
  row.Add<Plate>(kCard);
  AddPortrait(row, "gambar", {kLeft, {44, -1}, {64, 64}}, std::move(picture));
  AddLabel(row, "Text Misi", Place::Inset(90, 4, 500, 8), std::move(text),
           Prose(24, kInk, Align::Start));
}

// The status comes first, to be the button's own label.
void DressButton(Object& button, std::string currencyIcon, std::string reward) {
  AddLabel(button, "Text Status Misi", Place::Inset(158, 4, 14, 8), "", Bold(23));
  // The reward covers 10 to 150 from the button's left edge, and the status starts at 158, so
  // neither runs into the other.
  AddAmount(button, "Text Hadiah", {kLeft, {80, -2}, {140, 44}}, std::move(currencyIcon),
            std::move(reward));
}

// The row is built later, when the template is used, so the lambda keeps the icon's pointer by
// value. It must point to text that lasts, such as the literals passed here.
Template MissionRow(const char* currencyIcon) {
  return {"objItemMisi", [currencyIcon](Object& row) {
            DressRow(row, "", "");
            Object& button =
                AddPlate(row, "Button Klaim Hadiah", kButtonPlace, Flat(kWood.shade)).object();
            MakeButton(button);
            // The green face is a separate child over the dull one. It comes before the status and
            // the reward, which would otherwise be hidden beneath it.
            AddPlate(button, "siap", Place::Fill(), Raised(kGreen));
            DressButton(button, currencyIcon, "");
            // Centred at 32 and 52 wide, the tick lies over the currency's icon, which is about 32
            // wide and centred near 34.
            AddIcon(button, "centang", {kLeft, {32, -4}, {52, 52}}, "icons/check");
          }};
}

// The tabs end 67 below the body's top, so a list that starts at 76 clears them. The pages all
// take this same place.
Object& AddPage(const Dialog& dialog, std::string name) {
  return AddList(dialog.body, std::move(name), Place::Inset(4, 76, 0, 0), {0, kRowHeight}, 6)
      .object();
}

Object& AddFighterMissions(const Lobby& lobby, const Dialog& dialog, const MessagePanel& message) {
  auto& misi = lobby.AddComponent<MisiGameplay>("MisiGameplay");
  misi.objItemMisi = MissionRow("icons/gem-red");
  misi.wadahMisi = AddPage(dialog, "misiKarakter");
  // One portrait for each fighter, in roster order, taken from the default sheet:
  // "fighters/haji-jambol/portrait" for Haji Jambol.
  for (int k = 0; k < kRosterSize; ++k) {
    misi.gambarKelompok.push_back(FighterSheet(k) + "/portrait");
  }
  misi.panelPesanSelamat = message;
  return *misi.wadahMisi;
}

Object& AddRankMissions(const Lobby& lobby, const Dialog& dialog, const MessagePanel& message) {
  auto& misi = lobby.AddComponent<MisiKeahlian>("MisiKeahlian");
  misi.objItemMisi = MissionRow("icons/coin");
  misi.wadahMisi = AddPage(dialog, "misiPangkat");
  // Here the groups are the rank titles, so the pictures are the five badges, lowest first.
  misi.gambarKelompok = TitleSprites();
  misi.panelPesanSelamat = message;
  return *misi.wadahMisi;
}

Object& AddLinkMissions(const Lobby& lobby, const Dialog& dialog, const MessagePanel& message) {
  auto& misi = lobby.AddComponent<MisiMedsos>("MisiMedsos");
  misi.linkMisi = lobby.root.game().Use<Settings>().linkMisi;
  misi.objPanelPesan = message;
  Object& page = AddPage(dialog, "misiMedsos");
  // One index ties the text, the button and the settings' link together, so the three must keep
  // the same order.
  for (int i = 0; i < MisiMedsos::kJumlahMisi; ++i) {
    Object& row = page.AddChild("baris");
    DressRow(row, kLinkMissions[i].text, kLinkMissions[i].icon);
    Object& button = AddPlate(row, "btnMisi", kButtonPlace, Raised(kBlue)).object();
    // Unlike in MissionRow, the label is added before MakeButton; in both cases the status is the
    // first label in the button.
    DressButton(button, "icons/coin", fmt::format("+{}", MisiMedsos::kHadiah));
    misi.btnMisi[i] = MakeButton(button);
  }
  return page;
}

}  // namespace

void AddMissions(const Lobby& lobby) {
  // The notices are made before the dialog because they can open over it. Fighter and rank
  // missions share the first one, and the link missions have their own.
  const MessagePanel message =
      AddNotice(lobby.panels, "panelPesanSelamat", "txtInfo", "Misi Selesai!", "icons/gift");
  const MessagePanel linkMessage =
      AddNotice(lobby.panels, "objPanelPesan", "textPesanSelamat", "Misi Selesai!", "icons/gift");
  const Dialog dialog = AddDialog(lobby.panels, "panelMisi", "Daftar Misi", kTallScreen);
  Opens(AddMenuCard(lobby, MenuCard::Misi, "misi"), dialog.root);

  // The three pages are built while the arguments are evaluated, from left to right within the
  // braces, so they exist before the tab bar does.
  AddTabBar(
      dialog.body, "tabMisi", {kTop, {0, 34}, {0, 66}, {1, 0}},
      {{"tabMisiKarakter", "Misi Karakter", "icons/swords",
        AddFighterMissions(lobby, dialog, message)},
       {"tabMisiPangkat", "Misi Pangkat", "icons/rank-4", AddRankMissions(lobby, dialog, message)},
       {"tabMisiMedsos", "Misi Medsos", "icons/globe",
        AddLinkMissions(lobby, dialog, linkMessage)}});
}

}  // namespace content
