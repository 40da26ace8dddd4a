#include "content/lobby/lobby.h"
#include "game/lobby/pengaturan_game.h"

namespace content {

void AddSettings(const Lobby& lobby) {
  const Dialog dialog =
      AddDialog(lobby.panels, "panelPengaturan", "Pengaturan", Vec2{760, 300}, kBlue);
  Object& gear =
      AddPlate(lobby.topBar, "pengaturan", {kRight, {-50, -1}, {68, 68}}, Raised(kBlue, 16))
          .object();
  AddIcon(gear, "ikon", Place::Inset(10, 8, 10, 12), "icons/gear");
  Opens(MakeButton(gear), dialog.root);

  Object& row =
      AddPlate(dialog.body, "barisReset", {kBottom, {0, -60}, {0, 112}, {1, 0}}, Hollow()).object();
  AddIcon(row, "ikon", {kLeft, {52, 0}, {60, 60}}, "icons/trash");
  AddLabel(row, "keterangan", Place::Inset(100, 8, 250, 8),
           "Hapus semua data dan mulai lagi dari awal.", Prose(24, kCream.flat, Align::Start));
  Button& reset = AddTextButton(row, "reset", {kRight, {-128, 0}, {220, 76}}, "Reset Game", kRed);

  auto& pengaturan = lobby.AddComponent<PengaturanGame>("PengaturanGame");
  OnClick(AddConfirmation(reset, lobby.panels, "panelReset", "Yakin?",
                          "Semua koin, diamond, karakter dan pangkatmu akan hilang selamanya.",
                          "ResetGame", "Hapus"),
          [&pengaturan] { pengaturan.ResetGame(); });
}

}  // namespace content
