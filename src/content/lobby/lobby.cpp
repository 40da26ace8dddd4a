/*
 * Assembles the lobby scene. AddFrame makes the objects that everything hangs on and returns them
 * as a Lobby; the podium's fighter and the balances are added here, and each other feature adds
 * its own parts to the same frame. The order of the calls in BuildLobby matters, both for which
 * window is found first and because some features look up what earlier ones have added.
 */
#include "content/lobby/lobby.h"

#include "content/figure/basic_clips.h"
#include "content/lobby/furniture.h"
#include "content/scenes.h"
#include "game/lobby/cetak_harta.h"
#include "game/lobby/panggung_lobby.h"

namespace content {

namespace {

// The members are filled in the order of their declaration, and a braced list is evaluated from
// left to right, so the top bar's content is created before the panels' canvas.
Lobby AddFrame(Scene& scene) {
  Object& root = scene.Add("Lobby");
  Object& home = AddCanvas(root, "beranda");
  AddBox(home, "latar", Place::Fill()).Add<Image>("lobby/backdrop", 1, Image::Fit::Cover);
  AddBox(home, "umbul", {kTop, {-100, 78}}).Add<Image>("lobby/bunting");
  Object& podium = AddBox(home, "panggung", {kCentre, {-100, 210}});
  podium.Add<Image>("lobby/podium");
  Object& topBar =
      AddPlate(home, "bilah", {kTop, {0, 36}, {16, 88}, {1, 0}}, Flat(kPanel.flat, 1)).object();
  return {root, home, AddBox(topBar, "isi", Place::Inset(8, 8, 8, 4)), podium,
          AddCanvas(root, "panel", 10)};
}

void AddFighterOnPodium(const Lobby& lobby) {
  // One scale for the figure and its shadow, so that they keep their proportion. It replaces
  // kRigUnit, which is meant for the world and would make the figure tiny on a canvas.
  constexpr float kScale = 1.45f;
  auto& panggung = lobby.AddComponent<PanggungLobby>("PanggungLobby");
  panggung.wardrobe = FighterWardrobe();
  // Added before the figure, so that the shadow lies under the feet.
  lobby.podium.AddChild("bayangan", {0, -8}).Add<Image>("effects/shadow", kScale);
  Object& figur = lobby.podium.AddChild("figur", {0, -14});
  panggung.figur = AddFigure(figur, FighterSheet(0), kScale);
  AddShowAnimator(figur);
  Object& plate =
      AddPlate(lobby.podium, "papan", {kCentre, {0, 102}, {260, 62}}, Raised(kPanel)).object();
  panggung.namaJagoan =
      AddLabel(plate, "namaJagoan", Place::Inset(16, 2, 16, 8), "", Bold(34, kYellow.flat));
}

void AddBalances(const Lobby& lobby) {
  Object& holder = AddBox(lobby.topBar, "CetakHarta", Place::Fill());
  // Over the screens' dimming, so that the player sees what there is to spend; under messages.
  holder.depth = lobby.panels.depth + 2;
  auto& harta = holder.Add<CetakHarta>();
  // Measured from the right edge, the tags cover -655 to -445, -435 to -265 and -255 to -95: gaps
  // of 10, with the last 95 left free.
  harta.coin = AddBalance(holder, "coin", {kRight, {-550, 0}, {210, 62}}, "icons/coin");
  harta.diamond = AddBalance(holder, "diamond", {kRight, {-350, 0}, {170, 62}}, "icons/gem");
  harta.diamondMerah =
      AddBalance(holder, "diamondMerah", {kRight, {-175, 0}, {160, 62}}, "icons/gem-red");
}

}  // namespace

void BuildLobby(Scene& scene) {
  // This Lobby ends with the function, though the objects it refers to live on. A feature's click
  // handler may therefore keep those objects, but not a reference to the Lobby itself.
  const Lobby lobby = AddFrame(scene);
  lobby.root.game().speaker().PlayMusic("music/lobby");
  AddFighterOnPodium(lobby);
  AddBalances(lobby);
  AddOfflineNotice(lobby);

  // A window that can open over another comes before it, so the first "tutup" is the one in reach.
  AddWelcome(lobby);
  AddPaidModes(lobby);
  AddFighterShop(lobby);
  AddUpgradeShop(lobby);
  AddPetShop(lobby);
  AddEmojiShop(lobby);
  AddProfile(lobby);
  AddMissions(lobby);
  AddSpins(lobby);
  AddOfflineModes(lobby);
  AddAds(lobby);
  // Has to precede the developer panel, which searches the root for the ranking's manager and uses
  // it at once.
  AddRanking(lobby);
  AddDeveloperPanel(lobby);
  AddSettings(lobby);
}

}  // namespace content
