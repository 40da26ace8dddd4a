/*
 * Builds the rank badge in the top bar and the ranking dialog with its world and regional pages.
 * Both pages have a coloured side card and a board, and AddBoard fills the fields that the two
 * board components share through SistemPeringkat. The regional page adds a region picker and a
 * paid change of region, which SistemPeringkatWilayah and BayarGantiWilayah work on together. No
 * player rows are made here: a board only gets a template that BuildRow can carry out later.
 */
#include "content/lobby/furniture.h"
#include "content/ui/tabs.h"
#include "game/lobby/ranking/peringkat_manager.h"
#include "game/lobby/ranking/wilayah.h"

namespace content {

namespace {

constexpr Color kRow = Rgb(0x5C3A36);
// Used by both the side card, which covers 0 to 270, and the board, which starts at 284.
constexpr float kSideWidth = 270;

void AddBadge(const Lobby& lobby) {
  Object& badge =
      AddPlate(lobby.topBar, "lencana", {kLeft, {364, 0}, {204, 62}}, Hollow()).object();
  auto& peringkat = lobby.AddComponent<PeringkatManager>("PeringkatManager");
  peringkat.imgPangkatSprites = TitleSprites();
  peringkat.imgPangkat = AddIcon(badge, "imgPangkat", {kLeft, {35, 0}, {62, 54}}, "");
  // Past the last title the text is left as it is, so it begins as that title.
  peringkat.textPangkat = AddLabel(badge, "textPangkat", Place::Inset(70, 3, 8, 33),
                                   NamaPangkat(INT_MAX), Bold(20, kCream.flat, Align::Start));
  Object& stars =
      AddPlate(badge, "bintang", {kLeft, {132, 13}, {128, 26}}, {Rgb(0x6B4640), 13}).object();
  for (int i = 0; i < std::ssize(peringkat.imgBintang); ++i) {
    // Index 2 is the middle, so five stars sit at -48, -24, 0, 24 and 48. With another number the
    // row would be off centre.
    peringkat.imgBintang[i] =
        AddIcon(stars, "imgBintang", {kCentre, {24.f * static_cast<float>(i - 2), 0}, {22, 22}},
                "icons/star");
  }
  // Centred on the same point as `imgPangkat` and a little larger, 68 by 62 against 62 by 54, so
  // it takes up that icon's whole area.
  Object& beyond = AddPlate(badge, "objRank125", {kLeft, {35, 0}, {68, 62}}, Hollow()).object();
  AddIcon(beyond, "ikon", Place::Inset(3, 2, 3, 8), "icons/rank-5");
  peringkat.objRank125 = beyond;
  peringkat.textPangkat125Keatas = AddLabel(
      beyond, "textPangkat125Keatas", {kBottom, {0, -13}, {64, 26}}, "", Bold(22, kYellow.flat));
}

// Handed over as the template's builder, so it runs per row and can use nothing but `row`. The
// empty Place leaves the position to the list, which was given a row height of 52.
void BuildRow(Object& row) {
  row.Add<Widget>(Place{});
  row.Add<Plate>(PlateStyle{kRow, 12});
  AddLabel(row, "teks", Place::Inset(76, 4, 16, 4), "", Bold(26, kWhite, Align::Start));
  AddIcon(row, "lencana", {kLeft, {38, 0}, {52, 42}}, "icons/pod");
}

// Fills `page` but for the column on its left.
void AddBoard(Object& page, SistemPeringkat& papan) {
  Object& hollow =
      AddPlate(page, "papan", Place::Inset(kSideWidth + 14, 0, 0, 0), Hollow()).object();
  papan.tempatKontainerTeks =
      AddList(hollow, "tempatKontainerTeks", Place::Inset(10, 10, 6, 10), {0, 52}, 6).object();
  papan.prefabTeksNamaPemain = {"prefabTeksNamaPemain", BuildRow};
  papan.spriteLencana = TitleSprites();
  Object& info = AddBox(hollow, "objInfoProses", Place::Fill());
  AddIcon(info, "ikon", {kCentre, {0, -60}, {110, 110}}, "icons/server");
  papan.objInfoProses = info;
  papan.textInfoProses = AddLabel(info, "textInfoProses", {kCentre, {0, 54}, {520, 84}},
                                  "Memuat peringkat...", Prose(28));
}

// The regional page passes `title` on as `textWilayah`. The world page has a fixed title and uses
// only `card`.
struct Side {
  Object& card;
  Label& title;
};

Side AddSide(Object& page, Tone tone, std::string icon, std::string titleName, std::string title) {
  Object& card = AddPlate(page, "sisi", {kLeft, {kSideWidth / 2, 0}, {kSideWidth, 0}, {0, 1}},
                          Flat(tone.shade))
                     .object();
  AddIcon(card, "sinar", {kTop, {0, 112}, {216, 216}}, "effects/rays");
  AddIcon(card, "ikon", {kTop, {0, 112}, {136, 136}}, std::move(icon));
  return {card, AddLabel(card, std::move(titleName), {kTop, {0, 226}, {240, 48}}, std::move(title),
                         Bold(36))};
}

void AddGlobalBoard(const Lobby& lobby, Object& page) {
  const Side side = AddSide(page, kBlue, "icons/cup", "judul", "Juara Dunia");
  AddLabel(side.card, "ajakan", {kTop, {0, 320}, {230, 120}},
           "Menangkan mode Rank dan Multiplayer untuk naik peringkat!", Prose(23));
  AddBoard(page, lobby.AddComponent<SistemPeringkatGlobal>("SistemPeringkatGlobal"));
}

// Also stores each button in `papan` under its region's index, so `btnPilihWilayah` follows the
// order of kNamaWilayah. There are seven tones, and kNamaWilayah must not hold more names than
// that.
Object& AddRegionPicker(Object& page, SistemPeringkatWilayah& papan) {
  constexpr Tone kTones[] = {kOrange, kGreen, kBlue, kRed, kPink, kPurple, kTeal};
  Object& picker = AddPlate(page, "objPanelPilihWilayah", Place::Fill(), Hollow()).object();
  picker.Add<Control>();
  AddLabel(picker, "judul", {kTop, {0, 44}, {600, 52}}, "Pilih wilayahmu", Bold(38, kYellow.flat));
  for (int i = 0; i < std::ssize(kNamaWilayah); ++i) {
    const int row = i / 4;
    // The first row holds four buttons, centred on column 1.5, and the second is centred on column
    // 1, which suits three. Region 0 lands at (-354, -62), region 4 at (-236, 90) and region 6 at
    // (236, 90). Steps of 236 and 152 leave 16 between buttons of 220 by 136.
    const Vec2 at{236 * (static_cast<float>(i % 4) - (row == 0 ? 1.5f : 1)),
                  -62 + 152.f * static_cast<float>(row)};
    Button& button = AddTextButton(picker, "btnPilihWilayah", {kCentre, at, {220, 136}},
                                   kNamaWilayah[i], kTones[i]);
    // Moves the text below the icon, which ends at 76 while the text starts at 80.
    LabelOf(button).object().Get<Widget>().place = Place::Inset(12, 80, 12, 14);
    AddIcon(button.object(), "ikon", {kTop, {0, 46}, {60, 60}}, "icons/map-pin");
    papan.btnPilihWilayah[i] = button;
  }
  AddLabel(picker, "catatan", {kBottom, {0, -34}, {860, 36}},
           fmt::format("Pilih baik-baik: pindah wilayah nanti seharga {} diamond.",
                       BayarGantiWilayah::kHarga),
           Prose(23));
  return picker;
}

void AddRegionalBoard(const Lobby& lobby, Object& page) {
  auto& papan = lobby.AddComponent<SistemPeringkatWilayah>("SistemPeringkatWilayah");
  const Side side = AddSide(page, kTeal, "icons/map-pin", "textWilayah", "");
  papan.textWilayah = side.title;
  papan.objInfoPindah = AddLabel(side.card, "objInfoPindah", {kTop, {0, 286}, {244, 60}},
                                 "Papannya tampil saat kamu kembali ke lobi.", Prose(21))
                            .object();
  AddBoard(page, papan);

  // Both components below receive this box and not the button inside it, so switching the box
  // takes the price along.
  Object& change = AddBox(side.card, "btnGantiWinlayah", {kBottom, {0, -66}, {234, 100}});
  Button& pay = AddTextButton(change, "ButtonBayarWilayah", Place::Fill(), "Ganti Wilayah");
  pay.sound.clear();
  LabelOf(pay).object().Get<Widget>().place = Place::Inset(16, 8, 16, 54);
  AddAmount(pay.object(), "harga", {kCentre, {0, 17}, {104, 40}}, "icons/gem",
            std::to_string(BayarGantiWilayah::kHarga));

  auto& bayar = lobby.AddComponent<BayarGantiWilayah>("BayarGantiWilayah");
  // The two components must hold the same box and the same picker. `papan` has to exist before
  // this, because AddRegionPicker writes the region buttons into it.
  bayar.btnGantiWinlayah = papan.btnGantiWinlayah = change;
  bayar.objPanelPilihWilayah = papan.objPanelPilihWilayah = AddRegionPicker(page, papan);
  OnClick(pay, [&bayar] { bayar.ButtonBayarWilayah(); });
}

}  // namespace

void AddRanking(const Lobby& lobby) {
  // First, because the badge repairs the points that the boards post.
  AddBadge(lobby);

  const Dialog dialog =
      AddDialog(lobby.panels, "panelPeringkat", "Papan Peringkat", kTallScreen, kBlue);
  Opens(AddMenuCard(lobby, MenuCard::Peringkat, "peringkat"), dialog.root);
  // Both pages lie in the same place and the tabs choose between them. They start 78 down, clear
  // of the tab bar, which ends at 65.
  constexpr Place kPage = Place::Inset(0, 78, 0, 0);
  Object& global = AddBox(dialog.body, "papanGlobal", kPage);
  Object& wilayah = AddBox(dialog.body, "papanWilayah", kPage);
  AddGlobalBoard(lobby, global);
  AddRegionalBoard(lobby, wilayah);
  AddTabBar(dialog.body, "tabPeringkat", {kTop, {0, 32}, {0, 66}, {1, 0}},
            {{"tabGlobal", "Global", "icons/globe", global},
             {"tabWilayah", "Wilayah", "icons/map-pin", wilayah}},
            kBlue);
}

}  // namespace content
