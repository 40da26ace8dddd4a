/*
 * Assembles the two offline matches, a duel and a fight against a horde. BuildDuel and BuildBantai
 * each make a spawner, pass it to AddMatch for the arena, tutorial, HUD and player, then add their
 * enemies, managers and result panels. Both take their defeat from a GameplayManager; a horde win,
 * clock and kill count belong to a second manager. The HUD has to come first, since the health
 * bars, camera, counters and panels are built from its references.
 */
#include "content/ads/result_ads.h"
#include "content/fighters/fighter_template.h"
#include "content/match/arena.h"
#include "content/match/results.h"
#include "content/match/scale.h"
#include "content/match/tutorial.h"
#include "content/scenes.h"
#include "content/villains/villain_template.h"
#include "game/duel/gameplay_manager.h"
#include "game/duel/respawn_karakter.h"
#include "game/lobby/edit_jumlah_spawn_enemy_mode_bantai.h"

namespace content {

namespace {

// How far from the middle the two sides of a duel begin.
constexpr float kDuelStart = 22;

// The result picks the names as well as the contents: a win gives "panelWinner" and
// "textHadiahWinner", a loss "panelDefeat" and "textHadiahDefeat".
ResultPanel AddResult(const Hud& hud, Hasil hasil) {
  const std::string word = hasil == Hasil::Winner ? "Winner" : "Defeat";
  const ResultPanel panel =
      AddResultPanel(hud, hasil, "panel" + word, "textHadiah" + word, "ButtonPlayIklan");
  LeavesThroughAd(hud, panel);
  return panel;
}

// Everything that the two modes have in common. The player begins at `playerX`.
Hud AddMatch(Scene& scene, MatchSpawner& spawner, float playerX, const char* music) {
  // One point serves both the camera and the player's spawn, so the view starts on the player.
  const Vec2 start{playerX, kStandingHeight};
  spawner.game().speaker().PlayMusic(music);
  AddArena(scene);
  AddBottleDrops(scene.Add("SpawnBotolPrb"));
  AddTutorial(scene);

  const Hud hud = AddHud(scene.Add("UIManager"));
  // The bar needs the manager's object as its parent and the heart needs the finished bar, which
  // fixes the order of these lines.
  hud.ui.healthBar = AddHealthBar(hud.ui.object(), "healthBar", kGreen);
  hud.ui.textNyawa = AddLivesHeart(*hud.ui.healthBar);
  LeadsToLobby(AddExitButton(hud, "ButtonPindahScene"));

  spawner.PlayerCameraFollow = AddFollowCamera(scene, hud.zoom, start);
  spawner.prbKarakterPlayer = PlayerTemplates();
  spawner.t4SpawnPlayer = spawner.object().AddChild("t4SpawnPlayer", start);
  spawner.objStartBattle = AddStartBanner(hud, "objStartBattle");
  return hud;
}

// Both modes are lost through the duel's manager.
GameplayManager& AddGameplayManager(Scene& scene, const Hud& hud) {
  auto& manager = scene.Add("GameplayManager").Add<GameplayManager>();
  const ResultPanel defeat = AddResult(hud, Hasil::Defeat);
  OfferDoubledPay(hud, defeat, Hasil::Defeat);
  manager.panelDefeat = defeat.root;
  manager.textHadiahDefeat = defeat.coin;
  return manager;
}

// Holds what both modes need from the enemy's side. It sets no health bar or lives; the duel adds
// those itself.
UIManagerEnemy& AddEnemySide(Scene& scene) {
  Object& root = scene.Add("UIManagerEnemy");
  auto& ui = root.Add<UIManagerEnemy>();
  ui.targetTeleportBalikKeMap = root.AddChild("targetTeleportBalikKeMap", {0, kArenaHeight / 2});
  ui.tengahArea = root.AddChild("tengahArea", {0, kStandingHeight});
  return ui;
}

Label& AddClock(const Hud& hud, float x) {
  return AddCounter(hud, "timerText", x, "icons/clock", "00:00");
}

// As many points as the largest horde, to either side of a clearing for the player.
std::vector<Ref<Object>> AddHordePoints(Object& parent) {
  // Rounds up, so an odd maximum gives one point more than needed: 11 enemies would give 6 to a
  // side, 12 in all.
  constexpr int kEachSide = (EditJumlahSpawnEnemyModeBantai::kMost + 1) / 2;
  constexpr float kNearest = 14;
  constexpr float kFarthest = kArenaHalfWidth - 5;
  std::vector<Ref<Object>> points;
  for (int i = 0; i < kEachSide; ++i) {
    // Spreads the points evenly, with the first at 14 and the last 5 short of the arena's edge;
    // with five to a side, the third lies halfway. The division needs at least two points to a
    // side, so kMost must be 3 or more.
    const float x = Lerp(kNearest, kFarthest, static_cast<float>(i) / (kEachSide - 1));
    // Left and right alternate, so the list runs outwards in pairs: -14, 14, then the next
    // distance.
    for (const float side : {-1.f, 1.f}) {
      points.push_back(parent.AddChild("t4SpawnEnemy", {side * x, kStandingHeight}));
    }
  }
  return points;
}

}  // namespace

void BuildDuel(Scene& scene) {
  auto& spawner = scene.Add("RespawnKarakter").Add<RespawnKarakter>();
  // The player stands at -22 and the enemy below at 22, the same distance from the middle.
  const Hud hud = AddMatch(scene, spawner, -kDuelStart, "music/duel");
  spawner.prbKarakterEnemy = VillainTemplates();
  spawner.t4SpawnEnemy = spawner.object().AddChild("t4SpawnEnemy", {kDuelStart, kStandingHeight});

  UIManagerEnemy& enemy = AddEnemySide(scene);
  enemy.healthBar = AddHealthBar(enemy.object(), "healthBar", kRed);
  enemy.textNyawa = AddLivesHeart(*enemy.healthBar);
  // Raised a little, and kept clear of the player's at close quarters.
  RaiseBar(*enemy.healthBar, 12);
  // The player's bar already exists, because AddMatch made it; this link has to come after that
  // call.
  enemy.healthBar->tetangga = hud.ui.healthBar;

  GameplayManager& manager = AddGameplayManager(scene, hud);
  const ResultPanel winner = AddResult(hud, Hasil::Winner);
  // Both ends of a duel offer doubled pay: the defeat panel got its offer in AddGameplayManager.
  OfferDoubledPay(hud, winner, Hasil::Winner);
  manager.timerText = AddClock(hud, 0);
  manager.panelWinner = winner.root;
  manager.textHadiahWinner = winner.coin;
}

void BuildBantai(Scene& scene) {
  auto& spawner = scene.Add("RespawnKarakterModeBantai").Add<RespawnKarakterModeBantai>();
  // The player starts in the middle, because the horde's points lie on both sides.
  const Hud hud = AddMatch(scene, spawner, 0, "music/bantai");
  spawner.prbKarakterEnemy = HordeTemplate();
  spawner.t4SpawnEnemy = AddHordePoints(spawner.object());
  AddEnemySide(scene);
  // The returned manager is not needed here, as the clock and the win go to the mode's own manager
  // below.
  AddGameplayManager(scene, hud);

  auto& manager = scene.Add("GameplayManagerModeBantai").Add<GameplayManagerModeBantai>();
  const ResultPanel winner = AddResult(hud, Hasil::Winner);
  // The clock and the kill count stand 94 to either side of the middle. Their plates are 176 wide,
  // which leaves a gap of 12 between them.
  manager.timerText = AddClock(hud, -94);
  manager.textJumlahKill = AddCounter(hud, "textJumlahKill", 94, "icons/skull", "");
  manager.panelWinner = winner.root;
  manager.textHadiahWinner = winner.coin;
  // Unlike the duel, this mode also hands its manager the gem label, so the amount shown there can
  // be changed after the panel is built.
  manager.textDiamondWinner = winner.diamond;
}

}  // namespace content
