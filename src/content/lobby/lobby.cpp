#include "content/lobby/lobby.h"

#include "content/figure/basic_clips.h"
#include "content/scenes.h"
#include "game/lobby/cetak_harta.h"
#include "game/lobby/panggung_lobby.h"

namespace content {

namespace {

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
  constexpr float kScale = 1.45f;
  auto& panggung = lobby.AddComponent<PanggungLobby>("PanggungLobby");
  panggung.wardrobe = FighterWardrobe();
  lobby.podium.AddChild("bayangan", {0, -8}).Add<Image>("effects/shadow", kScale);
  Object& figur = lobby.podium.AddChild("figur", {0, -14});
  panggung.figur = AddFigure(figur, FighterSheet(0), kScale);
  AddShowAnimator(figur);
  Object& plate =
      AddPlate(lobby.podium, "papan", {kCentre, {0, 102}, {260, 62}}, Raised(kPanel)).object();
  panggung.namaJagoan =
      AddLabel(plate, "namaJagoan", Place::Inset(16, 2, 16, 8), "", Bold(34, kYellow.flat));
}

Label& AddBalance(Object& bar, std::string name, std::string icon, float x, float width) {
  Object& hollow = AddPlate(bar, "saldo", {kRight, {x, 0}, {width, 62}}, Hollow()).object();
  AddIcon(hollow, "ikon", {kLeft, {33, 0}, {44, 44}}, std::move(icon));
  return AddLabel(hollow, std::move(name), Place::Inset(62, 4, 18, 4), "0",
                  Bold(28, kWhite, Align::End));
}

}  // namespace

void AddBalances(Object& bar) {
  Object& holder = AddBox(bar, "CetakHarta", Place::Fill());
  auto& harta = holder.Add<CetakHarta>();
  harta.coin = AddBalance(holder, "coin", "icons/coin", -550, 210);
  harta.diamond = AddBalance(holder, "diamond", "icons/gem", -350, 170);
  harta.diamondMerah = AddBalance(holder, "diamondMerah", "icons/gem-red", -175, 160);
}

void BuildLobby(Scene& scene) {
  const Lobby lobby = AddFrame(scene);
  lobby.root.game().speaker().PlayMusic("music/lobby");
  AddFighterOnPodium(lobby);
  AddBalances(lobby.topBar);

  AddFighterShop(lobby);
  AddUpgradeShop(lobby);
  AddPetShop(lobby);
  AddEmojiShop(lobby);
  AddProfile(lobby);
  AddMissions(lobby);
  AddSpins(lobby);
  AddPenjara(lobby);
  AddOfflineModes(lobby);
  AddOnline(lobby);
  AddAds(lobby);
  AddRanking(lobby);
  AddDeveloperPanel(lobby);
  AddSettings(lobby);

  // Last, so that it lies over every other panel.
  AddWelcome(lobby);
}

}  // namespace content
