/*
 * Builds the tiles of two modes that cost coins, Multiplayer and Penjara, and the panels around
 * them. Both mode components are created first, since the tiles take their prices and their fields
 * receive the panels. They share one loading panel and one notice about missing coins, while only
 * the Multiplayer component gets the update reminder. A press on a tile goes straight to its
 * component, without a check here.
 */
#include "content/lobby/lobby.h"
#include "game/lobby/cek_versi.h"

namespace content {

namespace {

// Fills its parent and starts hidden. Whoever receives it has to switch it on and off.
Object& AddLoadingPanel(Object& parent) {
  Object& panel = AddPlate(parent, "objPanelLoading", Place::Fill(), {kPanel.shade}).object();
  panel.Add<Control>();
  panel.depth = 60;
  panel.SetActive(false);
  AddIcon(panel, "logo", {kCentre, {0, -50}, {480, 250}}, "lobby/logo");
  AddLabel(panel, "teks", {kCentre, {0, 130}, {400, 56}}, "Memuat...", Bold(40));
  return panel;
}

// The caller copies the panel and button into the Multiplayer component, so reminder and mode act
// on the same dialog.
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

// `hargaMode` is read while the tile is built, so `mode` must hold its price by then.
void AddMultiplayerTile(const Lobby& lobby, MemuatModeMultiplayer& mode) {
  Button& tile =
      AddModeTile(lobby, ModeTile::Multiplayer, "ButtonMemuatModeMultiplayer", mode.hargaMode);
  OnClick(tile, [&mode] { mode.ButtonMemuatModeMultiplayer(); });

  Object& busy =
      AddPlate(tile.object(), "objMemeriksa", {kCentre, {0, -20}, {172, 44}}, Flat(kPanel.flat, 22))
          .object();
  AddLabel(busy, "teks", Place::Inset(12, 4, 12, 4), "Memeriksa...", Prose(23));
  busy.SetActive(false);
  mode.objMemeriksa = busy;
}

}  // namespace

void AddPaidModes(const Lobby& lobby) {
  auto& online = lobby.AddComponent<MemuatModeMultiplayer>("MemuatModeMultiplayer");
  auto& penjara = lobby.AddComponent<MemuatModePenjara>("MemuatModePenjara");
  // The chain makes one panel and gives it to both components, so what one does to it holds for
  // the other too.
  online.objPanelLoading = penjara.objPanelLoading = AddLoadingPanel(lobby.panels);
  online.objPanelPesan = penjara.objPanelPesan =
      AddNotice(lobby.panels, "objPanelPesan", "textPesan", "Koin Kurang", "icons/coin");

  const PengingatUpdateViaDrive& pengingat = AddUpdateReminder(lobby);
  online.panelUpdate = pengingat.panelUpdate;
  online.tombolUpdate = pengingat.tombolUpdate;
  AddMultiplayerTile(lobby, online);
  OnClick(AddModeTile(lobby, ModeTile::Penjara, "ButtonMemuatModePenjara", penjara.hargaMode),
          [&penjara] { penjara.ButtonMemuatModePenjara(); });
}

}  // namespace content
