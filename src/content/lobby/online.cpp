/*
 * Puts together what surrounds the Multiplayer mode in the lobby: the hidden offline notice, the
 * update reminder and the mode's tile. The parts are joined by sharing objects, not by calling one
 * another here. The reminder comes before the mode, because MemuatModeMultiplayer is given the
 * reminder's panel and update button. A press on the tile then runs ButtonMemuatModeMultiplayer.
 */
#include "content/lobby/paid_modes.h"
#include "game/lobby/cek_versi.h"
#include "game/lobby/internet_connection_checker.h"

namespace content {

namespace {

void AddOfflineNotice(const Lobby& lobby) {
  Object& notice =
      AddPlate(lobby.home, "panelPesan", {kTop, {-100, 114}, {330, 46}}, Flat(kCream.flat, 23))
          .object();
  notice.SetActive(false);
  PopsIn(notice);
  AddIcon(notice, "ikon", {kLeft, {32, 0}, {32, 32}}, "icons/wifi-off");
  AddLabel(notice, "teks", Place::Inset(56, 4, 52, 4), "Tidak ada koneksi", Prose(23, kInk));
  auto& checker = lobby.AddComponent<InternetConnectionChecker>("InternetConnectionChecker");
  checker.panelPesan = notice;
  checker.refreshJaringan =
      AddRoundButton(notice, "refreshJaringan", kRight, {-14, 2}, 64, "icons/refresh", kBlue);
}

// Returns the component so that the caller can pass its panel and button on. The version label
// goes on the home screen and not in the dialog, so it does not depend on the dialog being open.
PengingatUpdateViaDrive& AddUpdateReminder(const Lobby& lobby) {
  const Dialog dialog =
      AddDialog(lobby.panels, "panelUpdate", "Ada Versi Baru!", Vec2{700, 350}, kTeal);
  dialog.root.depth = 40;
  AddIcon(dialog.body, "gambar", {kTopLeft, {84, 84}, {124, 124}}, "icons/download");
  AddLabel(dialog.body, "keterangan", Place::Inset(172, 0, 12, 100),
           "Perbarui Arena Boran supaya bisa bermain Multiplayer bersama teman-temanmu.",
           Prose(28));
  auto& pengingat = lobby.AddComponent<PengingatUpdateViaDrive>("PengingatUpdateViaDrive");
  pengingat.panelUpdate = dialog.root;
  pengingat.tombolUpdate =
      AddTextButton(dialog.body, "tombolUpdate", {kBottom, {0, -44}, {300, 80}}, "Perbarui");
  pengingat.textVersiGame =
      AddLabel(lobby.home, "textVersiGame", {kBottomLeft, {122, -28}, {200, 28}}, "",
               Bold(18, kWhite, Align::Start));
  return pengingat;
}

}  // namespace

void AddOnline(const Lobby& lobby) {
  AddOfflineNotice(lobby);
  const PengingatUpdateViaDrive& pengingat = AddUpdateReminder(lobby);

  auto& mode = lobby.AddComponent<MemuatModeMultiplayer>("MemuatModeMultiplayer");
  mode.panelUpdate = pengingat.panelUpdate;
  mode.tombolUpdate = pengingat.tombolUpdate;
  Button& tile = AddPaidModeTile(lobby, ModeTile::Multiplayer, "ButtonMemuatModeMultiplayer", mode);
  OnClick(tile, [&mode] { mode.ButtonMemuatModeMultiplayer(); });

  Object& busy =
      AddPlate(tile.object(), "objMemeriksa", {kCentre, {0, -20}, {172, 44}}, Flat(kPanel.flat, 22))
          .object();
  AddLabel(busy, "teks", Place::Inset(12, 4, 12, 4), "Memeriksa...", Prose(23));
  // Starts hidden. The plate is handed to `mode`, and nothing in this function shows it again.
  busy.SetActive(false);
  mode.objMemeriksa = busy;
}

}  // namespace content
