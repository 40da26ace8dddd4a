/*
 * Builds the profile: a button in the top bar and the dialog it opens, with the player's card on
 * the left and the fighters' win rates on the right. Photo and name each appear twice, in the bar
 * and on the card, and both places are registered with one component. AddProfile therefore creates
 * ProfilePlayer and FotoProfilManager first, and the helpers fill in their fields.
 * ProfileWrKarakter stands apart and sits on its own page.
 */
#include "content/figure/figure.h"
#include "content/lobby/furniture.h"
#include "content/lobby/gallery.h"
#include "game/common/roster.h"
#include "game/lobby/profile/foto_profil_manager.h"
#include "game/lobby/profile/profile_player.h"
#include "game/lobby/profile/profile_wr_karakter.h"

namespace content {

namespace {

// Also decides where the win rates begin: at 380, which leaves a gap of 20 beside the card.
constexpr float kCardWidth = 360;

// A golden frame around a photo `side` wide. Boran stands in until the player picks one.
PictureView& AddFramedPhoto(Object& parent, std::string name, Vec2 anchor, Vec2 at, float side) {
  // The border grows with the photo. A side of 200 gives about 20.3 and a frame of 240.6; a side
  // of 66 gives about 10.7 and 87.4, which just fits the bar button's height of 88.
  const float border = 6 + side / 14;
  const Vec2 size{side + 2 * border, side + 2 * border};
  Object& frame =
      AddPlate(parent, "pigura", {anchor, at, size}, {kYellow.flat, border * 2, 4, kInk, 0, {}, 5})
          .object();
  Object& photo = AddPlate(frame, std::move(name), {.size = {side, side}}, {kSky.flat}).object();
  auto& view = photo.Add<PictureView>();
  view.placeholder =
      AddIcon(photo, "bawaan", Place::Fill(), FighterSheet(0) + "/portrait").object();
  AddPlate(photo, "tepi", Place::Fill(-3), Flat(kClear, 9));
  return view;
}

void AddBarButton(const Lobby& lobby, Object& panel, ProfilePlayer& player,
                  FotoProfilManager& foto) {
  Object& button = AddBox(lobby.topBar, "profil", {kTopLeft, {132, 50}, {240, 88}});
  foto.imageBilah = AddFramedPhoto(button, "imageBilah", kLeft, {46, 0}, 66);
  // `textNama` is a list: this adds the bar's label, and AddCard adds the card's.
  player.textNama.emplace_back(AddLabel(button, "textNama", {kTopLeft, {169, 31}, {140, 44}}, "",
                                        Bold(28, kWhite, Align::Start)));
  Opens(MakeButton(button), panel);
}

void AddCard(Object& body, ProfilePlayer& player, FotoProfilManager& foto) {
  Object& card =
      AddPlate(body, "kartu", {kLeft, {kCardWidth / 2, 0}, {kCardWidth, 0}, {0, 1}}, Hollow(22))
          .object();
  foto.imageDisplay = AddFramedPhoto(card, "imageDisplay", kTop, {0, 132}, 200);
  player.textNama.emplace_back(
      AddLabel(card, "textNama", {kTop, {0, 282}, {-32, 48}, {1, 0}}, "", Bold(36, kYellow.flat)));
  foto.buttonPilihFoto =
      AddRoundButton(card, "buttonPilihFoto", kTop, {112, 214}, 76, "icons/photo", kBlue);

  AddLabel(card, "ajakan", {kBottom, {0, -186}, {-44, 30}, {1, 0}}, "Mau ganti nama?",
           Prose(23, kCream.flat, Align::Start));
  player.inputNama = AddInputField(card, "inputNama", {kBottom, {0, -134}, {-36, 66}, {1, 0}},
                                   "Tulis nama baru...");
  Object& rename =
      AddPlate(card, "btnPerubahanNama", {kBottom, {0, -54}, {-36, 78}, {1, 0}}, Raised(kGreen))
          .object();
  // The right inset of 138 clears the price, which takes up the stretch from 14 to 134 off that
  // edge.
  AddLabel(rename, "teks", Place::Inset(16, 4, 138, 10), "Ubah Nama", Bold(28));
  AddAmount(rename, "harga", {kRight, {-74, -3}, {120, 44}}, "icons/coin",
            std::to_string(ProfilePlayer::HARGA_UBAH_NAMA));
  player.btnPerubahanNama = MakeButton(rename);
}

void AddWinRates(Object& body) {
  Object& page = AddBox(body, "ProfileWrKarakter", Place::Inset(kCardWidth + 20, 0, 0, 0));
  auto& rates = page.Add<ProfileWrKarakter>();
  AddIcon(page, "ikon", {kTopLeft, {28, 24}, {44, 44}}, "icons/cup");
  AddLabel(page, "judulDaftar", {kTopLeft, {262, 24}, {400, 44}}, "Karakter milikmu",
           Bold(28, kWhite, Align::Start));
  AddLabel(page, "petunjuk", {kTopRight, {-224, 26}, {440, 32}},
           "Tambah jagoanmu di menu Karakter!", Prose(21, kCream.flat, Align::End));
  Object& well = AddPlate(page, "wadah", Place::Inset(0, 54, 0, 0), Hollow(22)).object();
  Object& list = AddList(well, "daftar", Place::Inset(12, 12, 6, 12), {364, 124}).object();
  // The whole roster gets tiles, owned or not. Both lists grow in the same pass, so index `k` is
  // the same fighter in `objKarakter`, `textWinrate` and kRoster. Leaving a fighter out here would
  // shift all that follow.
  for (int k = 0; k < kRosterSize; ++k) {
    Object& tile = AddPlate(list, "objKarakter", {}, kCard).object();
    AddPortrait(tile, "gambar", {kLeft, {62, -2}, {98, 98}}, FighterSheet(k) + "/portrait");
    AddLabel(tile, "nama", Place::Inset(124, 10, 12, 76), std::string(kRoster[k].name),
             Prose(26, kInk, Align::Start));
    rates.objKarakter.emplace_back(tile);
    rates.textWinrate.emplace_back(AddLabel(tile, "textWinrate", Place::Inset(124, 50, 12, 14), "",
                                            Prose(23, kWood.flat, Align::Start)));
  }
}

}  // namespace

void AddProfile(const Lobby& lobby) {
  auto& player = lobby.AddComponent<ProfilePlayer>("ProfilePlayer");
  auto& foto = lobby.AddComponent<FotoProfilManager>("FotoProfilManager");
  const Dialog dialog = AddDialog(lobby.panels, "panelProfil", "Profil", kScreen, kTeal);
  foto.galeri = AddGalleryPicker(lobby, dialog.root);
  // One toast serves both components, so messages about the name and about the photo appear in the
  // same spot.
  player.panelPesan = foto.panelPesan = AddScreenToast(dialog, "panelPesan", "isiPesan");
  AddBarButton(lobby, dialog.root, player, foto);
  AddCard(dialog.body, player, foto);
  AddWinRates(dialog.body);
}

}  // namespace content
