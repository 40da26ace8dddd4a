#include "content/figure/figure.h"
#include "content/lobby/gallery.h"
#include "game/common/roster.h"
#include "game/lobby/profile/foto_profil_manager.h"
#include "game/lobby/profile/profile_player.h"
#include "game/lobby/profile/profile_wr_karakter.h"

namespace content {

namespace {

constexpr float kCardWidth = 360;

// A golden frame around a photo `side` wide. Boran stands in until the player picks one.
PictureView& AddFramedPhoto(Object& parent, std::string name, Vec2 anchor, Vec2 at, float side) {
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
  player.textNama.emplace_back(AddLabel(button, "textNama", {kTopLeft, {169, 31}, {140, 44}}, "",
                                        Bold(28, kWhite, Align::Start)));
  Opens(MakeButton(button), panel);
}

void AddCard(Object& body, ProfilePlayer& player, FotoProfilManager& foto) {
  Object& card =
      AddPlate(body, "kartu", {kLeft, {kCardWidth / 2, 0}, {kCardWidth, 0}, {0, 1}}, Hollow(22))
          .object();
  foto.imageDisplay = AddFramedPhoto(card, "imageDisplay", kTop, {0, 140}, 200);
  player.textNama.emplace_back(
      AddLabel(card, "textNama", {kTop, {0, 296}, {-32, 48}, {1, 0}}, "", Bold(36, kYellow.flat)));
  foto.buttonPilihFoto =
      AddRoundButton(card, "buttonPilihFoto", kTop, {112, 228}, 76, "icons/photo", kBlue);

  AddLabel(card, "ajakan", {kBottom, {0, -202}, {-44, 30}, {1, 0}}, "Mau ganti nama?",
           Prose(23, kCream.flat, Align::Start));
  player.inputNama = AddInputField(card, "inputNama", {kBottom, {0, -148}, {-36, 66}, {1, 0}},
                                   "Tulis nama baru...");
  Object& rename =
      AddPlate(card, "btnPerubahanNama", {kBottom, {0, -62}, {-36, 78}, {1, 0}}, Raised(kGreen))
          .object();
  AddLabel(rename, "teks", Place::Inset(16, 4, 138, 10), "Ubah Nama", Bold(28));
  Object& fee = AddPlate(rename, "biaya", {kRight, {-72, -3}, {116, 44}}, Hollow(12)).object();
  AddIcon(fee, "ikon", {kLeft, {23, 0}, {30, 30}}, "icons/coin");
  AddLabel(fee, "harga", Place::Inset(42, 2, 8, 2), std::to_string(ProfilePlayer::kHargaUbahNama),
           Bold(25, kYellow.flat));
  player.btnPerubahanNama = MakeButton(rename);
}

void AddWinRates(Object& body) {
  Object& page = AddBox(body, "ProfileWrKarakter", Place::Inset(kCardWidth + 20, 0, 0, 0));
  auto& rates = page.Add<ProfileWrKarakter>();
  AddIcon(page, "ikon", {kTopLeft, {28, 24}, {44, 44}}, "icons/cup");
  AddLabel(page, "judulDaftar", {kTopLeft, {262, 24}, {400, 44}}, "Karakter milikmu",
           Bold(28, kWhite, Align::Start));
  Object& list = AddList(page, "daftar", Place::Inset(0, 58, 0, 0), {334, 124}).object();
  for (int k = 0; k < kRosterSize; ++k) {
    Object& tile =
        AddPlate(list, "objKarakter", {}, {kCream.flat, 18, 4, kInk, 5, kCream.shade}).object();
    Object& mount = AddPlate(tile, "alas", {kLeft, {62, -2}, {98, 98}}, {kSky.flat, 12}).object();
    AddIcon(mount, "gambar", Place::Fill(3), FighterSheet(k) + "/portrait");
    AddPlate(mount, "tepi", Place::Fill(), Flat(kClear, 12));
    AddLabel(tile, "nama", Place::Inset(124, 10, 12, 76), std::string(kRoster[k].name),
             Bold(26, kYellow.flat, Align::Start));
    rates.objKarakter.emplace_back(tile);
    rates.textWinrate.emplace_back(AddLabel(tile, "textWinrate", Place::Inset(124, 50, 12, 14), "",
                                            Prose(23, kInk, Align::Start)));
  }
}

}  // namespace

void AddProfile(const Lobby& lobby) {
  auto& player = lobby.AddComponent<ProfilePlayer>("ProfilePlayer");
  auto& foto = lobby.AddComponent<FotoProfilManager>("FotoProfilManager");
  const Dialog dialog = AddDialog(lobby.panels, "panelProfil", "Profil", Vec2{1120, 640}, kTeal);
  foto.galeri = AddGalleryPicker(lobby, dialog.root);
  player.panelPesan = foto.panelPesan = AddToast(lobby.panels, "panelPesan", "isiPesan");
  AddBarButton(lobby, dialog.root, player, foto);
  AddCard(dialog.body, player, foto);
  AddWinRates(dialog.body);
}

}  // namespace content
