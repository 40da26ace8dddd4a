/*
 * Builds the menu as full-screen pages on one canvas: one to connect, one to find or make a room,
 * and the room itself, which AddRoomPage supplies. AddMenu first makes the login and connector
 * components, because the page builders store their labels, fields and panels in them and bind
 * buttons to their methods. AddMenuPage and AddMenuCard give the pages and cards their common
 * frame. Rows of servers, rooms and choices are not built here but handed over as templates.
 */
#include "content/online/online.h"
#include "game/online/buat_dan_gabung_room.h"
#include "game/online/daftar_room_online.h"

namespace content {

namespace {

// A character takes up to four bytes in UTF-8, so a quarter of the limit fits whatever letters are
// typed. A limit of 64 bytes, for example, would leave 16 characters.
constexpr size_t kLongestRoomName = wire::kMaxName / 4;
// The two cards share a height and end 610 from the middle on either side. The left one spans -610
// to -150 and the right one -126 to 610, which leaves a gap of 24. Widening one means moving its
// centre too.
constexpr Place kLeftCard{kCentre, {-380, 56}, {460, 560}};
constexpr Place kRightCard{kCentre, {242, 56}, {736, 560}};

// A wide button with an icon before its text.
Button& AddAction(Object& parent, std::string name, const Place& place, std::string text,
                  std::string icon, Tone tone) {
  Button& button = AddTextButton(parent, std::move(name), place, std::move(text), tone);
  // The icon is centred at 42 and 44 wide, so it ends at 64. The label's left edge is moved to 68
  // to clear it.
  LabelOf(button).object().Get<Widget>().place = Place::Inset(68, 4, 16, 10);
  AddIcon(button.object(), "ikon", {kLeft, {42, -3}, {44, 44}}, std::move(icon));
  return button;
}

// The builder runs after this function has returned, so it captures the tone and the size by
// value. Its label starts empty, for whoever makes the button to fill.
Template Choice(std::string name, Tone tone, float textSize) {
  return {std::move(name), [=](Object& button) {
            button.Add<Widget>(Place{});
            button.Add<Plate>(Raised(tone, 16));
            AddLabel(button, "teks", Place::Inset(8, 4, 8, 10), "", Bold(textSize));
            MakeButton(button);
          }};
}

void AddAutomaticConnect(Object& page, BuatDanGabungRoom& login) {
  Object& body = AddMenuCard(page, "otomatis", kLeftCard, "Main Bareng", kTeal).body;
  Object& picture =
      AddPlate(body, "gambar", {kTop, {0, 108}, {404, 200}}, Flat(kTeal.flat)).object();
  AddIcon(picture, "lukisan", Place::Fill(4), "lobby/tile-multiplayer");
  AddLabel(body, "keterangan", {kTop, {0, 252}, {404, 68}},
           "Bentuk tim, lalu hancurkan tower lawan sebelum towermu roboh!", Prose(24));
  Object& status = AddPlate(body, "keadaan", {kBottom, {0, -146}, {404, 76}}, Hollow()).object();
  login.textInfoKeadaanServer = AddLabel(status, "textInfoKeadaanServer", Place::Fill(8),
                                         "Belum terhubung", Prose(23, kYellow.flat));
  OnClick(AddAction(body, "ButtonHubungkanOtomatisServer", {kBottom, {0, -48}, {404, 88}},
                    "Hubungkan Otomatis", "icons/globe", kGreen),
          [&login] { login.ButtonHubungkanOtomatisServer(); });
}

// The back button leads to the lobby, as there is no earlier page of the menu to return to.
MenuPage AddConnectPage(Object& menu, BuatDanGabungRoom& login, PhotonServerConnector& connector) {
  const MenuPage page =
      AddMenuPage(menu, "objhubungkanKeServerOnline", "judul", "ButtonPindahScene");
  LeadsToLobby(page.back);
  AddAutomaticConnect(page.root, login);
  const MenuCard card =
      AddMenuCard(page.root, "objPanelHubungkeServer", kRightCard, "Atau Pilih Server", kOrange);
  // The connector gets only the card with the servers, not the page, so hiding its panel leaves
  // the automatic connection in view.
  connector.objPanelHubungkeServer = card.root;
  connector.buttonParent =
      AddList(card.body, "buttonParent", Place::Inset(0, 10, -10, 0), {128, 84}).object();
  connector.buttonPrefab = Choice("buttonPrefab", kBlue, 22);
  return page;
}

// The popup is a child of the parent and not of the face, so it is placed by the same anchor as
// the face and has to be worked out from the face's place.
Dropdown& AddDropdown(Object& parent, std::string name, const Place& place) {
  Object& face = AddPlate(parent, std::move(name), place, Raised(kCream, 16)).object();
  MakeButton(face);
  auto& dropdown = face.Add<Dropdown>();
  dropdown.caption = AddLabel(face, "pilihan", Place::Inset(8, 4, 48, 10), "", Prose(32, kInk));
  AddIcon(face, "panah", {kRight, {-34, -3}, {28, 28}}, "icons/left").object().angle = 90;
  // The list hangs just under the face. For the player count the face is at y = 130 and 68 high,
  // so it ends at 164. The list is centred at 252 and 162 high, so it begins at 171 and ends at
  // 333. A taller face needs more than 122 here.
  const Place below{place.anchor, place.at + Vec2{0, 122}, {place.size.x + 20, 162}};
  dropdown.popup = AddPlate(parent, "daftarPilihan", below, Flat(kCream.flat)).object();
  dropdown.popup->Add<Control>();
  // The open list covers the form's create and join buttons, which are centred at 222, so it has
  // to lie above its siblings.
  dropdown.popup->depth = 1;
  PopsIn(*dropdown.popup);
  dropdown.rows =
      AddList(*dropdown.popup, "baris", Place::Inset(12, 11, 0, 3), {0, 66}, 6).object();
  dropdown.row = Choice("opsi", kOrange, 30);
  return dropdown;
}

void AddRoomForm(const Online& online, Object& page, BuatDanGabungRoom& login) {
  Object& body = AddMenuCard(page, "formulir", kLeftCard, "Buat atau Gabung", kTeal).body;
  login.roomNameInputField =
      AddInputField(body, "roomNameInputField", {kTop, {0, 46}, {404, 72}}, "Tulis nama room...");
  // Set on the field itself, so that a name too long for the wire cannot be typed.
  login.roomNameInputField->characterLimit = kLongestRoomName;
  AddLabel(body, "keterangan", {kTop, {-78, 128}, {240, 40}}, "Jumlah pemain",
           Bold(26, kCream.flat, Align::Start));
  login.dropdownJumlahPlayer =
      AddDropdown(body, "dropdownJumlahPlayer", {kTop, {132, 130}, {140, 68}});
  login.createRoomButton = AddAction(body, "createRoomButton", {kTop, {-104, 222}, {196, 80}},
                                     "Buat", "icons/pencil", kGreen);
  login.joinRoomButton = AddAction(body, "joinRoomButton", {kTop, {104, 222}, {196, 80}}, "Gabung",
                                   "icons/play", kBlue);
  Object& status = AddPlate(body, "keadaan", {kBottom, {0, -146}, {404, 76}}, Hollow()).object();
  login.statusText = AddLabel(status, "statusText", Place::Fill(6), "", Prose(21, kYellow.flat));
  // Quick play has a component of its own, so its button goes there and not to login, though it
  // stands in the same form.
  online.AddComponent<RandomJoinRoom>("RandomJoinRoom").joinButton = AddAction(
      body, "joinButton", {kBottom, {0, -48}, {404, 88}}, "Main Cepat", "icons/dice", kOrange);
}

// Run for each room in the list. The row itself is made the button, so that the whole of it can be
// tapped and not just the green disc.
void BuildRoomRow(Object& row) {
  row.Add<Widget>(Place{});
  row.Add<Plate>(Raised(kCream, 16));
  MakeButton(row);
  auto& item = row.Add<ItemRoomOnline>();
  AddIcon(row, "ikon", {kLeft, {42, -3}, {44, 44}}, "icons/swords");
  // The name stops 190 before the right edge. The count is centred at 122 and 104 wide, so it
  // reaches 174 from that edge, which leaves 16 between them.
  item.namaRoomText = AddLabel(row, "namaRoomText", Place::Inset(78, 4, 190, 10), "",
                               {.size = 28, .color = kInk, .align = Align::Start});
  Object& count =
      AddPlate(row, "jumlah", {kRight, {-122, -3}, {104, 46}}, {kPanel.flat, 23}).object();
  item.jumlahPemainText = AddLabel(count, "jumlahPemainText", Place::Fill(4), "", Bold(26));
  AddDisc(row, "masuk", kRight, {-38, -3}, 50, "icons/right", kGreen);
}

void AddRoomList(const Online& online, Object& page) {
  const MenuCard card = AddMenuCard(page, "DaftarRoomOnline", kRightCard, "", kOrange);
  auto& list = online.AddComponent<DaftarRoomOnline>("PengambilDaftarRoom");
  // The card is made without a heading because its ribbon shows the list's status. The label is
  // renamed to suit that use.
  card.heading.object().name = "statusText";
  list.statusText = card.heading;
  list.refreshButton =
      AddRoundButton(card.root, "refreshButton", kTopRight, {-46, 6}, 72, "icons/refresh", kBlue);
  list.parentItemRoom =
      AddList(card.body, "parentItemRoom", Place::Inset(4, 8, -8, 0), {0, 80}).object();
  list.prefabItemRoom = {"prefabItemRoom", BuildRoomRow};
  // It fills the same body as the rows and is active from the start, when there are none.
  list.objKosong = AddBox(card.body, "objKosong", Place::Fill());
  AddIcon(*list.objKosong, "ikon", {kCentre, {0, -60}, {120, 120}}, "icons/swords");
  AddLabel(*list.objKosong, "teks", {kCentre, {0, 60}, {460, 80}},
           "Belum ada room. Buat satu, lalu ajak temanmu!", Prose(28));
}

}  // namespace

// titleName and backName name the objects and are not shown. The title's text begins as
// "Multiplayer" on each page. The back button gets a sound but no action, so each caller has to
// give it one.
MenuPage AddMenuPage(Object& menu, std::string name, std::string titleName, std::string backName) {
  Object& root = AddBox(menu, std::move(name), Place::Fill());
  root.Add<Image>("lobby/backdrop", 1, Image::Fit::Cover);
  root.Add<Control>();
  Object& bar =
      AddPlate(root, "bilah", {kTop, {0, 40}, {16, 96}, {1, 0}}, Flat(kPanel.flat, 1)).object();
  Button& back = AddRoundButton(bar, std::move(backName), kLeft, {60, 2}, 72, "icons/left", kRed);
  back.sound = "sfx/close";
  return {root, bar,
          AddLabel(bar, std::move(titleName), {kCentre, {0, 2}, {580, 60}}, "Multiplayer",
                   Bold(40, kYellow.flat)),
          back};
}

MenuCard AddMenuCard(Object& page, std::string name, const Place& place, std::string heading,
                     Tone tone) {
  Object& card =
      AddPlate(page, std::move(name), place, {kPanel.flat, 28, 5, kInk, 8, kPanel.shade, 8})
          .object();
  PopsIn(card);
  // The ribbon is centred 4 below the card's top edge and 62 high, so it sticks out above the card
  // and ends at 35 inside it. The body starts at 46 to stay clear of it.
  Object& body = AddBox(card, "isi", Place::Inset(20, 46, 20, 26));
  Object& ribbon = AddPlate(card, "pita", {kTop, {0, 4}, {360, 62}}, Raised(tone, 22)).object();
  return {card, body,
          AddLabel(ribbon, "judul", Place::Inset(20, 2, 20, 8), std::move(heading), Bold(30))};
}

// Returns the canvas, so switching it off hides the pages and the connector's toasts together. The
// notice is on the messages' canvas instead and is not hidden with them.
Object& AddMenu(const Online& online) {
  Object& menu = AddCanvas(online.scene.Add("Menu"), "panelMenu", kMenuDepth);
  auto& login = online.AddComponent<BuatDanGabungRoom>("BuatDanGabungRoom");
  auto& connector = online.AddComponent<PhotonServerConnector>("PhotonServerConnector");
  login.SpawnKarakterPrefabs = online.slots;
  login.objPanelPesan =
      AddNotice(online.messages, "objPanelPesan", "isiPesan", "Perhatian", "icons/pencil");
  connector.BuatDanGabungRoom = login;
  // Among the menu's pages, so that it does not lie over a match.
  Object& toasts = AddBox(menu, "PesanServer", Place::Inset(0, -104, 0, 0));
  connector.objPanelPesan = AddToast(toasts, "objPanelPesan", "textIsiPesan");

  const MenuPage rooms = AddMenuPage(menu, "objPanelLogin", "judul", "ButtonKeluarDariServer");
  login.objPanelLogin = rooms.root;
  // Leaving this page means leaving the server, so the call goes to the connector. The room's own
  // back button leaves only the room and calls login.
  OnClick(rooms.back, [&connector] { connector.ButtonKeluarDariServer(); });
  login.textInfoMasukServerKeBerapa =
      AddLabel(rooms.bar, "textInfoMasukServerKeBerapa", {kRight, {-160, 2}, {260, 40}}, "",
               Bold(22, kCream.flat, Align::End));
  AddRoomForm(online, rooms.root, login);
  AddRoomList(online, rooms.root);

  const MenuPage connect = AddConnectPage(menu, login, connector);
  // This page and the one for rooms are both active at the start. The greater depth makes this one
  // cover the other, including its dropdown at depth 1.
  connect.root.depth = 2;
  login.objhubungkanKeServerOnline = connect.root;

  // AddRoomPage returns its page already hidden, unlike the other two.
  const MenuPage room = AddRoomPage(online, menu);
  login.objPanelLobby = room.root;
  OnClick(room.back, [&login] { login.ButtonKeluarDariRoom(); });
  return menu;
}

}  // namespace content
