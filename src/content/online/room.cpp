/*
 * Builds the page on which the players of a room choose their seats, with a card for each team and
 * the start button below. Each slot has two layers in one holder: a button for a free seat and,
 * over it, a card for whoever sits there. KartuSlot, on the holder, knows the seat and the upper
 * layer's parts, while the buttons are gathered by team in the shared slots object.
 */
#include "content/figure/basic_clips.h"
#include "content/online/online.h"
#include "game/online/daftar_room_online.h"
#include "game/online/kartu_slot.h"

namespace content {

namespace {

constexpr Vec2 kSlotSize{228, 340};

// Fills its holder and returns the button. No click is bound here; the caller only stores it in
// the team's list.
Button& AddFreeSlot(Object& holder, Seat seat) {
  Object& face =
      AddPlate(holder, fmt::format("pilihanTim{}", seat.tim), Place::Fill(), Raised(kCream, 22))
          .object();
  AddDisc(face, "tambah", kCentre, {0, -30}, 104, "icons/plus", ToneOf(seat.tim));
  AddLabel(face, "teks", {kCentre, {0, 56}, {190, 40}}, "Pilih Slot", Prose(28, kInk));
  return MakeButton(face);
}

// It covers the slot's button.
void AddOccupant(Object& holder, KartuSlot& kartu) {
  constexpr float kScale = 0.74f;
  const Tone tone = ToneOf(kartu.seat.tim);
  Object& card = AddPlate(holder, "objTerisi", Place::Fill(), Raised(tone, 22)).object();
  card.Add<Animator>(Clip{.name = "duduk", .cues = {{0, "sfx/pop"}}});
  AddIcon(card, "sinar", {kCentre, {0, -24}, {216, 216}}, "effects/rays").color =
      kWhite.WithAlpha(0.5f);
  // AddChild takes an offset whose y grows upwards, unlike a Place, where it grows downwards. So
  // -88 and -90 are below the card's centre, with the feet just above the name's plate.
  card.AddChild("bayangan", {0, -88}).Add<Image>("effects/shadow", kScale);
  Object& figure = card.AddChild("figur", {0, -90});
  // Team 2 has the right half of the page, so its figures are turned to face team 1.
  figure.mirrored = kartu.seat.tim == 2;
  kartu.figur = AddFigure(figure, FighterSheet(0), kScale);
  AddShowAnimator(figure);
  Object& plate = AddPlate(card, "papan", {kBottom, {0, -46}, {200, 46}}, Hollow()).object();
  kartu.textNama = AddLabel(plate, "textNama", Place::Fill(6), "", Bold(24));
  kartu.objKamu =
      AddPlate(card, "objKamu", {kBottom, {0, -2}, {104, 34}}, Flat(kYellow.flat)).object();
  AddLabel(*kartu.objKamu, "teks", Place::Fill(4), "Kamu", Prose(21, kInk));
  kartu.objTerisi = card;
  kartu.wardrobe = FighterWardrobe();
}

// The cards are 540 wide and centred 334 from the middle, so each ends 64 short of it. That leaves
// 128 for the "VS" between them.
void AddTeam(const Online& online, Object& page, int tim) {
  const Place place{kCentre, {tim == 1 ? -334.f : 334.f, -6}, {540, 436}};
  Object& body =
      AddMenuCard(page, TeamTag(tim), place, fmt::format("Tim {}", tim), ToneOf(tim)).body;
  auto& row = body.Add<BarisSlot>();
  // The holders are all made at the same place. The row gets the step between them, 228 + 20 =
  // 248, and their buttons.
  row.spacing = kSlotSize.x + 20;
  auto& buttons = tim == 1 ? online.slots.pilihanTim1 : online.slots.pilihanTim2;
  for (int index = 0; index < kMostSlotsPerTeam; ++index) {
    Object& holder = AddBox(body, fmt::format("slot{}", index), {.size = kSlotSize});
    auto& kartu = holder.Add<KartuSlot>();
    // Set before the two calls below, which read the team from it for their colours, names and
    // facing.
    kartu.seat = {tim, index};
    kartu.slots = online.slots;
    // Pushed in the order of the index, so a button's position in the team's list is its seat's
    // index.
    buttons.push_back(AddFreeSlot(holder, kartu.seat));
    AddOccupant(holder, kartu);
  }
  // Handed over after the loop, when the list is complete.
  row.slots = buttons;
}

}  // namespace

// The page starts hidden. The title and the count go to InfoRoomManager, and the start button to
// the slots object, from which BuildMultiplayer takes it later.
MenuPage AddRoomPage(const Online& online, Object& menu) {
  const MenuPage page = AddMenuPage(menu, "objPanelLobby", "teksNamaRoom", "ButtonKeluarDariRoom");
  page.root.SetActive(false);
  auto& info = online.AddComponent<InfoRoomManager>("InfoRoomManager");
  info.teksNamaRoom = page.title;
  Object& count = AddPlate(page.bar, "jumlah", {kRight, {-130, 2}, {210, 58}}, Hollow()).object();
  info.teksJumlahPemain = AddLabel(count, "teksJumlahPemain", Place::Fill(8), "", Bold(26));

  for (const int tim : kTeams) AddTeam(online, page.root, tim);
  AddLabel(page.root, "lawan", {kCentre, {0, -6}}, "VS", Bold(72, kYellow.flat));
  Button& mulai =
      AddTextButton(page.root, "mulaiButton", {kCentre, {0, 272}, {340, 88}}, "Mulai", kGreen);
  LabelOf(mulai).style.size = 42;
  online.slots.mulaiButton = mulai;
  AddLabel(page.root, "petunjuk", {kCentre, {0, 336}}, "Bisa dimulai begitu kedua tim penuh",
           Bold(21));
  return page;
}

}  // namespace content
