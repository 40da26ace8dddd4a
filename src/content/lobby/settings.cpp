/*
 * Builds the settings dialog, opened by a gear in the top bar, with a logo, four social links and
 * a way to erase the game's data. The link buttons are only handed to LinkMedsos, while the logo
 * and the reset get their click handlers here. Erasing takes two presses: the red button leads to
 * a question, and ResetGame runs from the button that AddConfirmation returns.
 */
#include "content/lobby/furniture.h"
#include "game/lobby/cheat.h"
#include "game/lobby/link_medsos.h"
#include "game/lobby/pengaturan_game.h"

namespace content {

namespace {

// The logo is also the way into the developer panel, and does nothing to give that away.
void AddLogo(const Lobby& lobby, Object& body) {
  Object& logo =
      AddIcon(body, "ButtonBukaMenuCheat", {kTop, {0, 76}, {290, 150}}, "lobby/logo").object();
  // The lookup happens once, while the lobby is being built, so a Cheat component must already be
  // beneath the root when AddSettings runs.
  OnClick(logo.Add<Button>(),
          [&cheat = *lobby.root.FindBeneath<Cheat>()] { cheat.ButtonBukaMenuCheat(); });
}

void AddSocialLinks(const Lobby& lobby, Object& body) {
  Object& row =
      AddPlate(body, "barisMedsos", {kTop, {0, 260}, {0, 188}, {1, 0}}, Hollow()).object();
  AddLabel(row, "ajakan", {kTop, {0, 28}, {600, 36}}, "Ikuti kabar terbaru kami!", Prose(24));
  // The written return type matters: without it the lambda would return a Button by value instead
  // of the one on the row.
  const auto addLink = [&row](std::string name, float x, std::string icon,
                              std::string text) -> Button& {
    Object& face =
        AddPlate(row, std::move(name), {kBottom, {x, -76}, {160, 118}}, Raised(kCream)).object();
    AddIcon(face, "ikon", {kTop, {0, 42}, {60, 60}}, std::move(icon));
    AddLabel(face, "teks", {kBottom, {0, -28}, {140, 28}}, std::move(text), Prose(21, kInk));
    return MakeButton(face);
  };
  auto& link = lobby.AddComponent<LinkMedsos>("LinkMedsos");
  // Steps of 172 with buttons 160 wide leave gaps of 12, and the four are centred on the row.
  link.instagramButton = addLink("instagramButton", -258, "icons/link-photo", "Foto");
  link.ytButton = addLink("ytButton", -86, "icons/link-video", "Video");
  link.tiktokButton = addLink("tiktokButton", 86, "icons/link-music", "Video Pendek");
  link.waButton = addLink("waButton", 258, "icons/link-chat", "Saluran");
}

}  // namespace

void AddSettings(const Lobby& lobby) {
  // Holds the reset question beside the settings dialog and not within it, so the question is not
  // bound to the dialog's size.
  Object& questions = AddBox(lobby.panels, "konfirmasi", Place::Fill());
  questions.depth = 1;
  const Dialog dialog =
      AddDialog(lobby.panels, "panelPengaturan", "Pengaturan", BelowBar({760, 560}), kBlue);
  Object& gear =
      AddPlate(lobby.topBar, "pengaturan", {kRight, {-50, -1}, {68, 68}}, Raised(kBlue, 16))
          .object();
  AddIcon(gear, "ikon", Place::Inset(10, 8, 10, 12), "icons/gear");
  Opens(MakeButton(gear), dialog.root);
  AddLogo(lobby, dialog.body);
  AddSocialLinks(lobby, dialog.body);

  Object& row =
      AddPlate(dialog.body, "barisReset", {kBottom, {0, -60}, {0, 112}, {1, 0}}, Hollow()).object();
  AddIcon(row, "ikon", {kLeft, {52, 0}, {60, 60}}, "icons/trash");
  // The right inset of 250 clears the reset button, which reaches 238 in from that edge.
  AddLabel(row, "keterangan", Place::Inset(100, 8, 250, 8),
           "Hapus semua data dan mulai lagi dari awal.", Prose(24, kCream.flat, Align::Start));
  Button& reset = AddTextButton(row, "reset", {kRight, {-128, 0}, {220, 76}}, "Reset Game", kRed);

  auto& pengaturan = lobby.AddComponent<PengaturanGame>("PengaturanGame");
  OnClick(AddConfirmation(reset, questions, "panelReset", "Yakin?",
                          "Semua koin, diamond, karakter dan pangkatmu akan hilang selamanya.",
                          "ResetGame", "Hapus"),
          [&pengaturan] { pengaturan.ResetGame(); });
}

}  // namespace content
