/*
 * Builds the dialog in which the player browses folders for a picture, and returns its PanelGaleri
 * as a PicturePicker. The function creates the fixed parts, such as the up button, the folder's
 * address, the list and the note for an empty folder, and hands them to the component. Folders and
 * pictures are given as templates, one for each kind of tile.
 */
#include "content/lobby/gallery.h"

#include "content/lobby/furniture.h"
#include "game/lobby/profile/panel_galeri.h"

namespace content {

namespace {

// In a tile of 180 by 172 this leaves 160 by 120 for the picture; the 42 below hold the name,
// whose label reaches from 11 to 39 above the bottom.
constexpr Place kTilePicture = Place::Inset(10, 10, 10, 42);

// What both kinds of tile have in common. The place stays at its default, since the size of a tile
// is given to the list, and the name is left blank.
void DressTile(Object& tile) {
  tile.Add<Widget>(Place{});
  tile.Add<Plate>(kCard);
  MakeButton(tile);
  AddLabel(tile, "nama", {kBottom, {0, -25}, {-18, 28}, {1, 0}}, "", {.size = 18, .color = kInk});
}

void BuildFolderTile(Object& tile) {
  DressTile(tile);
  AddIcon(tile, "ikon", {kCentre, {0, -14}, {104, 104}}, "icons/folder");
}

// The view sits on the mount and knows the photo icon as its placeholder, so the icon has to be
// the mount's child and not the tile's.
void BuildPictureTile(Object& tile) {
  DressTile(tile);
  Object& mount = AddPlate(tile, "pratinjau", kTilePicture, Hollow(6)).object();
  mount.Add<PictureView>().placeholder =
      AddIcon(mount, "ikon", {.size = {56, 56}}, "icons/photo").object();
}

Object& AddEmptyNote(Object& body) {
  Object& note = AddBox(body, "objKosong", {kCentre, {0, 30}});
  AddIcon(note, "ikon", {kCentre, {0, -50}, {120, 120}}, "icons/photo");
  AddLabel(note, "teks", {kCentre, {0, 50}, {800, 44}},
           "Tidak ada gambar PNG atau JPEG di folder ini.", Prose(28));
  return note;
}

}  // namespace

PicturePicker& AddGalleryPicker(const Lobby& lobby, Object& opener) {
  const Dialog dialog = AddDialog(lobby.panels, "panelGaleri", "", kScreen, kTeal);
  auto& galeri = lobby.AddComponent<PanelGaleri>("PanelGaleri");
  galeri.panel = dialog.root;
  galeri.panelAsal = opener;
  // The dialog is made with a blank title; its label is looked up by the name "judul" and given to
  // the component, so that name must match the one AddDialog uses.
  galeri.judul = dialog.root.FindChild("judul")->Get<Label>();
  galeri.btnBatal = dialog.tutup;
  galeri.btnNaik =
      AddRoundButton(dialog.body, "btnNaik", kTopLeft, {38, 34}, 66, "icons/left", kYellow);
  // The bar is 96 narrower than the body and shifted right by 36, so it starts 84 from the left,
  // clear of the up button that ends at 71, and stops 12 from the right.
  Object& bar =
      AddPlate(dialog.body, "alamat", {kTop, {36, 34}, {-96, 58}, {1, 0}}, Hollow()).object();
  AddIcon(bar, "ikon", {kLeft, {36, 0}, {40, 40}}, "icons/folder");
  galeri.textFolder = AddLabel(bar, "textFolder", Place::Inset(68, 4, 16, 4), "",
                               {.size = 24, .color = kCream.flat, .align = Align::Start});
  // Of a fixed size, which is known before the first layout.
  galeri.daftar = AddList(dialog.body, "daftar", {kBottom, {0, -219}, {1152, 438}}, {180, 172});
  galeri.objKosong = AddEmptyNote(dialog.body);
  galeri.ubinFolder = {"ubinFolder", BuildFolderTile};
  galeri.ubinGambar = {"ubinGambar", BuildPictureTile};
  return galeri;
}

}  // namespace content
