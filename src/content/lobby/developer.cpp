/*
 * Adds a panel that grants coins and diamonds and moves the player's rank. The two currency rows
 * share a layout and call the Cheat component with fixed amounts; the rank row has three smaller
 * buttons that work on the PeringkatManager found in the lobby. Its click handlers refer to
 * components, not to this function's locals, so they stay valid after it returns.
 */
#include "content/lobby/furniture.h"
#include "game/lobby/cheat.h"

namespace content {

namespace {

// Each amount is used for both the button's text and the grant itself, so the two can't differ.
constexpr int kCoins = 100000;
constexpr int kDiamonds = 1000;

Object& AddRow(Object& body, int index, std::string icon, std::string title) {
  // Rows are 150 tall and 162 apart, centred at 80, 242 and 404, so three of them need 479 of the
  // body's height.
  const Place place{kTop, {0, 80 + 162.f * static_cast<float>(index)}, {0, 150}, {1, 0}};
  Object& row = AddPlate(body, "baris", place, Hollow()).object();
  AddIcon(row, "ikon", {kLeft, {52, 0}, {60, 60}}, std::move(icon));
  AddLabel(row, "judul", {kLeft, {190, 0}, {180, 44}}, std::move(title),
           Bold(30, kWhite, Align::Start));
  return row;
}

Button& AddGrant(Object& row, std::string name, int amount) {
  Button& button = AddTextButton(row, std::move(name), {kRight, {-196, 0}, {360, 72}},
                                 fmt::format("+{}", amount));
  button.sound = "sfx/coin";
  return button;
}

}  // namespace

void AddDeveloperPanel(const Lobby& lobby) {
  const Dialog dialog =
      AddDialog(lobby.panels, "objPanelCheat", "Pengembang", BelowBar({760, 560}), kPurple);
  // It covers the settings exactly, which have dimmed the lobby already.
  dialog.root.depth = 1;
  dialog.root.Get<Plate>().color = kClear;
  auto& cheat = lobby.AddComponent<Cheat>("Cheat");
  cheat.objPanelCheat = dialog.root;
  OnClick(AddGrant(AddRow(dialog.body, 0, "icons/coin", "Koin"), "TambahCoin", kCoins),
          [&cheat] { cheat.TambahCoin(kCoins); });
  OnClick(AddGrant(AddRow(dialog.body, 1, "icons/gem", "Diamond"), "TambahDiamond", kDiamonds),
          [&cheat] { cheat.TambahDiamond(kDiamonds); });

  Object& row = AddRow(dialog.body, 2, "icons/rank-4", "Pangkat");
  // At -320, -196 and -72 the three buttons of 112 reach from -376 to -16, the same stretch that a
  // single grant button of 360 fills in the rows above.
  const auto addStep = [&row](std::string name, float x, std::string text, Tone tone) -> Button& {
    return AddTextButton(row, std::move(name), {kRight, {x, 0}, {112, 72}}, std::move(text), tone);
  };
  // The result is used without a check, so a PeringkatManager must already be beneath the root
  // when this runs.
  auto& badge = *lobby.root.FindBeneath<PeringkatManager>();
  auto& pangkat = lobby.AddComponent<CheatPangkatUI>("CheatPangkatUI");
  pangkat.PeringkatManager = badge;
  // The steps of ten are handed to CheatPangkatUI, while the step of one is wired straight to the
  // manager.
  pangkat.btnKurang10Pangkat = addStep("btnKurang10Pangkat", -320, "-10", kRed);
  OnClick(addStep("TambahPangkat", -196, "+1", kBlue), [&badge] { badge.TambahPangkat(); });
  pangkat.btnTambah10Pangkat = addStep("btnTambah10Pangkat", -72, "+10", kGreen);
}

}  // namespace content
