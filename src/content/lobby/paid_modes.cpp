#include "content/lobby/paid_modes.h"

namespace content {

namespace {

Object& AddLoadingPanel(Object& parent) {
  Object& panel = AddPlate(parent, "objPanelLoading", Place::Fill(), {kPanel.shade}).object();
  panel.Add<Control>();
  panel.depth = 60;
  panel.SetActive(false);
  AddIcon(panel, "logo", {kCentre, {0, -50}, {480, 250}}, "lobby/logo");
  AddLabel(panel, "teks", {kCentre, {0, 130}, {400, 56}}, "Memuat...", Bold(40));
  return panel;
}

}  // namespace

Button& AddPaidModeTile(const Lobby& lobby, ModeTile tile, std::string name, MemuatMode& mode) {
  if (const auto* first = lobby.root.FindBeneath<MemuatMode>(); first->objPanelLoading) {
    mode.objPanelLoading = first->objPanelLoading;
    mode.objPanelPesan = first->objPanelPesan;
  } else {
    mode.objPanelLoading = AddLoadingPanel(lobby.panels);
    mode.objPanelPesan =
        AddNotice(lobby.panels, "objPanelPesan", "textPesan", "Koin Kurang", "icons/coin");
  }
  return AddModeTile(lobby, tile, std::move(name), mode.hargaMode);
}

void AddPenjara(const Lobby& lobby) {
  auto& mode = lobby.AddComponent<MemuatModePenjara>("MemuatModePenjara");
  OnClick(AddPaidModeTile(lobby, ModeTile::Penjara, "ButtonMemuatModePenjara", mode),
          [&mode] { mode.ButtonMemuatModePenjara(); });
}

}  // namespace content
