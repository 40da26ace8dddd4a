/*
 * Builds one team's tower for an online match, together with its bar on the HUD and the notice of
 * its fall. AddTower is the way in: it makes the networked root, gives it a trigger collider and
 * an animator with a standing clip, a shudder and a collapse, then fills in the fields of the
 * Tower component. The builders above it make the clips and interface objects that AddTower hands
 * over. The root's depth must be set before the bar is added, because the bar's canvas is placed
 * relative to it.
 */
#include "content/effects.h"
#include "content/figure/figure.h"
#include "content/match/scale.h"
#include "content/online/online.h"
#include "game/fighter/attack_slot.h"
#include "game/online/tower.h"

namespace content {

namespace {

constexpr float kTowerX = 55;
constexpr Vec2 kTowerSize{9, 28};
// A minute of punches, at about 35 each, counted by both clients of a room for two.
constexpr float kTowerHealth = 60 * 35 * 2;
// The tower's root is at the height of a fighter's; this is where it stands.
constexpr Vec2 kFoot{0, -kStandingHeight};

Track Drawing(std::string sprite, std::vector<TrackKey> keys) {
  return {.sprite = std::move(sprite), .unit = kPixel, .keys = std::move(keys)};
}

// The burst and the offset are copied into the cue, since the caller's locals are long gone when
// the clip reaches that time. The effect appears at the tower's position of that moment.
Cue Blast(float time, Vec2 at, const Burst& burst) {
  return {time, "", [=](Object& tower) {
            tower.game().scene().Spawn(burst.Named("ledakan"), tower.Position() + at);
          }};
}

Clip Shudder(const std::string& sprite) {
  // Upright again at 0.25, where the clip ends, so standing resumes without a jump; the key at 1
  // lies beyond the clip.
  const Track sway = Drawing(
      sprite, {{0, kFoot}, {0.05f, kFoot, 2}, {0.13f, kFoot, -1.5f}, {0.25f, kFoot}, {1, kFoot}});
  const Burst spark{.sprite = "effects/spark", .sound = "sfx/thud", .chips = 2};
  return {.name = "goyang", .length = 0.25f, .tracks = {sway}, .cues = {Blast(0, {}, spark)}};
}

Clip Collapse(const std::string& sprite) {
  constexpr float kDown = 1.3f;
  // A clip of a million seconds keeps the ruin on show without a state to follow.
  constexpr float kForGood = 1e6f;
  const Track sinking = Drawing(sprite, {{0, kFoot},
                                         {0.2f, kFoot, 4},
                                         {0.4f, kFoot, -5},
                                         {0.7f, kFoot, 7, {1, 0.92f}},
                                         {kDown, kFoot, -12, {1.1f, 0.25f}, 0.6f, Ease::In}});
  // The dust goes off at 1.05 and the ruin appears at 1.1, so the swap happens behind smoke while
  // the old drawing sinks until 1.3.
  const Track ruin = Drawing(sprite + "-ruin", {{kDown - 0.2f, kFoot}, {kForGood, kFoot}});
  const Burst fire{.sprite = "effects/explosion", .size = 1.1f, .seconds = 0.5f, .chips = 4};
  const Burst dust{.sprite = "effects/smoke", .size = 2.6f, .seconds = 1, .color = kCream.shade};
  return {.name = Tower::kHancur,
          .length = kForGood,
          .tracks = {ruin, sinking},
          .cues = {{0, "sfx/tower-fall"},
                   Blast(0, {-2, 15}, fire),
                   Blast(0.35f, {3, 7}, fire),
                   Blast(0.7f, {-2, 0}, fire),
                   Blast(kDown - 0.25f, {0, -2}, dust)}};
}

Object& AddFallNotice(const Hud& hud, int tim) {
  Object& notice =
      AddPlate(hud.backdrop, "notifHancur", {kTop, {0, 136}, {560, 80}}, Raised(ToneOf(tim), 26))
          .object();
  notice.SetActive(false);
  AddLabel(notice, "teks", Place::Inset(20, 2, 20, 8), fmt::format("Tower Tim {} Hancur!", tim),
           Bold(44));
  // It fades as the result comes.
  constexpr float kEnd = Tower::kJedaAkhir;
  const Track life{.object = Track::kSelf,
                   .keys = {{.time = 0, .scale = {0.8f, 0.8f}},
                            {.time = 0.2f, .ease = Ease::Overshoot},
                            {kEnd - 0.3f},
                            {.time = kEnd, .alpha = 0}}};
  notice.Add<Animator>(Clip{.name = "umumkan",
                            .length = kEnd,
                            .tracks = {life},
                            .cues = {{0.6f, "voice/notice/tower-hancur"}}});
  return notice;
}

// On the screen among the HUD's controls, since a tower under attack is often out of sight.
HealthBar& AddTowerBar(Object& tower, const Hud& hud, int tim) {
  const float side = tim == 1 ? -1 : 1;
  // A child's depth adds to its parent's, so the tower's own is subtracted to land exactly on the
  // depth of the HUD's controls.
  Object& canvas = AddCanvas(tower, "layar", hud.controls.depth - tower.depth);
  Object& holder = AddBox(canvas, "barTower", {kTop, {side * 236, 42}, {230, 40}});
  HealthBar& bar = AddHealthBar(holder, "healthBar", ToneOf(tim), 164);
  bar.object().localPosition = {};
  bar.object().scale = {1.4f, 1.4f};
  bar.object().depth = 0;
  // Both drain away from the middle.
  bar.object().mirrored = tim == 1;
  AddIcon(holder, "ikon", {kCentre, {side * 126, 0}, {40, 72}}, fmt::format("towers/tim{}", tim));
  return bar;
}

}  // namespace

void AddTower(const Online& online, int tim, const Hud& hud, PhotonGameplayManager& manager) {
  using Entry = AnimatorState::Entry;
  Object& root = online.scene.Add(fmt::format("Tower{}", TeamTag(tim)),
                                  {tim == 1 ? -kTowerX : kTowerX, kStandingHeight});
  root.depth = depth::kShadow - 1;
  online.AddView(root, tim == 1 ? SceneView::TowerTim1 : SceneView::TowerTim2);
  // The box's centre is half its height above the foot. With the root at kStandingHeight, the foot
  // is at 0, so the box covers 0 to 28.
  root.Add<Collider>(ColliderDef{.shape = Shape::Box(kTowerSize, kFoot + Vec2{0, kTowerSize.y / 2}),
                                 .layer = layers::kTower,
                                 .trigger = true});
  const std::string sprite = fmt::format("towers/tim{}", tim);
  root.Add<Animator>(
      Clip{.name = "tegak", .loop = true, .tracks = {Drawing(sprite, {{0, kFoot}, {1, kFoot}})}},
      std::vector<AnimatorState>{{Shudder(sprite), parameters::kKenaPukul, Entry::Trigger, 0},
                                 {Collapse(sprite), Tower::kHancur, Entry::Flag, 1}});

  // The two branches have different types, so one is cast to Tower& to give the expression a
  // common type.
  Tower& tower = tim == 1 ? static_cast<Tower&>(root.Add<TowerTim1>()) : root.Add<TowerTim2>();
  tower.PhotonGameplayManager = manager;
  tower.PhotonPlayerCameraFollow = online.slots.PhotonPlayerCameraFollow;
  tower.jumlahMaxDarah = kTowerHealth;
  tower.healthBar = AddTowerBar(root, hud, tim);
  tower.prbTextDarah = TextDarah();
  tower.notifHancur = AddFallNotice(hud, tim);
}

}  // namespace content
