/*
 * Builds a team match: the arena, bottles, health bars, bases, score, towers, and the panels for
 * results and faults. What should start with the match hangs under one panel that begins inactive,
 * while the manager and the watch on the connection have objects of their own that are always
 * active. The manager is made before the parts that store themselves in it or refer to it. Places
 * are given once, as a distance from the middle, and mirrored by team.
 */
#include "content/ads/result_ads.h"
#include "content/match/arena.h"
#include "content/match/scale.h"
#include "content/online/online.h"
#include "game/online/arena_room.h"
#include "game/online/pengawas_koneksi.h"
#include "game/online/photon_bar_darah_ui.h"

namespace content {

namespace {

// From the middle: a match begins in front of the team's tower, and each new life behind it.
constexpr float kSpawnX = 40;
// Still inside the arena, whose half width is 75.
constexpr float kBaseX = 68;

// Team 1 is on the left, so 40 becomes -40 for it and 40 for team 2. The height is 12 / 2 = 6,
// because a fighter's root is at its centre and its feet then touch the floor. The offset is
// relative to the parent, so a parent that is moved takes its points along.
Object& AddPoint(Object& parent, std::string_view name, int tim, float x) {
  return parent.AddChild(fmt::format("{}{}", name, TeamTag(tim)),
                         {tim == 1 ? -x : x, kStandingHeight});
}

Object& AddBase(Object& parent, int tim) {
  Object& base = AddPoint(parent, "t4TeleBase", tim, kBaseX);
  // Lowered by the height that AddPoint added, which brings the banner back to the floor at y = 0.
  // Its depth of -12 puts it behind the shadows and in front of the scenery.
  Object& banner = base.AddChild("umbul", {0, -kStandingHeight});
  banner.depth = depth::kShadow - 2;
  banner.Add<Image>(fmt::format("towers/base-{}", tim), kPixel);
  return base;
}

// One bar is made for each possible seat and hidden, so a bar's position in the list does not
// depend on who has joined.
std::vector<Ref<PhotonBarDarahNamaPemain>> AddNameBars(Object& parent, int tim) {
  std::vector<Ref<PhotonBarDarahNamaPemain>> slots;
  for (int index = 0; index < kMostSlotsPerTeam; ++index) {
    HealthBar& bar = AddHealthBar(parent, fmt::format("healthBar{}", TeamTag(tim)), ToneOf(tim));
    auto& slot = bar.object().Add<PhotonBarDarahNamaPemain>();
    slot.healthBar = bar;
    // The name hangs on the frame that AddHealthBar makes. The result is used unchecked, so a
    // change of the name "bingkai" there has to be made here too.
    slot.textNamaPemain = AddLabel(*bar.object().FindChild("bingkai"), "textNamaPemain",
                                   {kTop, {0, -13}, {150, 26}}, "", Bold(19));
    bar.object().SetActive(false);
    slots.push_back(slot);
  }
  return slots;
}

void AddBarsAndBases(Object& panel) {
  Object& root = panel.AddChild("PhotonBarDarahUI");
  auto& ui = root.Add<PhotonBarDarahUI>();
  ui.healthBarTim1 = AddNameBars(root, 1);
  ui.healthBarTim2 = AddNameBars(root, 2);
  ui.t4TeleBaseTim1 = AddBase(root, 1);
  ui.t4TeleBaseTim2 = AddBase(root, 2);
  ui.warnaNamaSendiri = kYellow.flat;
}

void AddScore(const Hud& hud, PhotonGameplayManager& manager) {
  Object& board =
      AddPlate(hud.controls, "skor", {kTop, {0, 42}, {224, 64}}, Raised(kPanel, 22)).object();
  AddIcon(board, "ikon", {kCentre, {0, -2}, {36, 38}}, "icons/skull");
  // The return type is written out because a lambda would otherwise return the label by value, and
  // the manager needs the one on the board.
  const auto addCount = [&](int tim, float x) -> Label& {
    Object& chip =
        AddPlate(board, "tim", {kCentre, {x, -2}, {72, 44}}, {ToneOf(tim).flat, 14}).object();
    return AddLabel(chip, fmt::format("textKill{}", TeamTag(tim)), Place::Fill(2), "", Bold(32));
  };
  manager.textKillTim1 = addCount(1, -64);
  manager.textKillTim2 = addCount(2, 64);
}

// The word completes the objects' names: "Winner" gives objPanelWinner and textHadiahWinner. It
// has to go with the outcome, which decides the pay.
Object& AddResult(const Hud& hud, Hasil hasil, const std::string& word) {
  const ResultPanel panel =
      AddResultPanel(hud, hasil, "objPanel" + word, "textHadiah" + word, "ButtonPlayIklan");
  LeavesThroughAd(hud, panel);
  OfferDoubledPay(hud, panel, hasil);
  return panel.root;
}

// Whether the player may close the message and stay in the match.
enum class PlayOn { No, Offered };

MessagePanel AddFault(const Hud& hud, std::string name, std::string title, std::string icon,
                      PlayOn playOn) {
  const Window window =
      AddWindow(hud.panels, std::move(name), std::move(title), {.size = {720, 340}}, kRed);
  AddIcon(window.body, "gambar", {kTopLeft, {80, 84}, {124, 124}}, std::move(icon));
  // Two buttons of 264 at -144 and 144 leave 24 between them. A single one stands in the middle.
  const float x = playOn == PlayOn::Offered ? 144 : 0;
  LeadsToLobby(
      AddTextButton(window.body, "keLobby", {kBottom, {-x, -42}, {264, 76}}, "Ke Lobby", kBlue));
  if (playOn == PlayOn::Offered) {
    Closes(AddTextButton(window.body, "tutup", {kBottom, {x, -42}, {264, 76}}, "Lanjut Main"),
           window.root);
  }
  // A cue at 0, so the sound comes as the window appears.
  window.root.Add<Animator>(Clip{.name = "gangguan", .cues = {{0, "sfx/deny"}}});
  return {window.root,
          AddLabel(window.body, "textGangguan", Place::Inset(164, 0, 12, 92), "", Prose(28))};
}

// After a lost connection the only way on is the lobby. When the opponents have left, the player
// may also close the window and play on. A player who leaves without ending the match gets just a
// toast.
void AddFaults(const Online& online, const Hud& hud, PhotonGameplayManager& manager) {
  auto& pengawas = online.AddComponent<PengawasKoneksi>("PengawasKoneksi");
  pengawas.manager = manager;
  pengawas.panelTerputus =
      AddFault(hud, "panelTerputus", "Koneksi Putus", "icons/wifi-off", PlayOn::No);
  pengawas.panelLawanKeluar =
      AddFault(hud, "panelLawanKeluar", "Lawan Keluar", "icons/exit", PlayOn::Offered);
  pengawas.pesanPemainKeluar = AddToast(hud.panels, "pesanPemainKeluar", "textPemainKeluar");
}

}  // namespace

Object& AddTeamMatch(const Online& online) {
  // Switched on by the start, so that bottles and the banner count from then.
  Object& panel = online.scene.Add("panelGameplay");
  panel.SetActive(false);
  // The arena is added to the scene and not to the panel, so it is there before the match starts.
  AddArena(online.scene).Add<ArenaRoom>();
  AddBottleDrops(panel.AddChild("SpawnBotolPrb"));
  AddBarsAndBases(panel);

  const Hud hud = AddHud(panel.AddChild("UIManager"));
  LeadsToLobby(AddExitButton(hud, "ButtonPindahScene"));
  panel.Add<StartBattlePanelOn>().objPanelStart = AddStartBanner(hud, "objPanelStart");

  SpawnKarakterPrefabs& slots = online.slots;
  slots.PhotonPlayerCameraFollow = AddFollowCamera(online.scene, hud.zoom, {0, kStandingHeight});
  // These points hang on the slots' object, which is active before the panel is, so they do not
  // depend on it.
  slots.spawnPointTim1 = AddPoint(slots.object(), "spawnPoint", 1, kSpawnX);
  slots.spawnPointTim2 = AddPoint(slots.object(), "spawnPoint", 2, kSpawnX);

  // Made before the calls below, which fill its labels and panels or pass it on to the towers.
  auto& manager = online.AddComponent<PhotonGameplayManager>("PhotonGameplayManager");
  manager.SpawnKarakterPrefabs = slots;
  AddScore(hud, manager);
  AddFaults(online, hud, manager);
  manager.objPanelWinner = AddResult(hud, Hasil::Winner, "Winner");
  manager.objPanelDefeat = AddResult(hud, Hasil::Defeat, "Defeat");
  for (const int tim : kTeams) AddTower(online, tim, hud, manager);
  return panel;
}

}  // namespace content
