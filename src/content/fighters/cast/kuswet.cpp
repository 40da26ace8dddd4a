#include "content/effects.h"
#include "content/fighters/body.h"
#include "content/fighters/cast.h"
#include "content/fighters/things.h"
#include "content/figure/basic_clips.h"
#include "game/online_skills/movement.h"
#include "game/online_skills/spawning.h"
#include "game/online_skills/ultimate_add_ons.h"

namespace content {

using namespace stance;

namespace {

constexpr Color kShadowTint = Rgb(0xA890FF);

// Down, back up, and a lunge.
Clip TigaTebasan() {
  Stance low = kSwingProp;
  low.lean = 30;
  low.farArm = {45, 50, 1.2f};
  low.prop = 130;
  Stance high = Shifted(kRaiseProp, {34, 22});
  high.face = face::kAttack;
  high.prop = 5;
  high.farArm = {125, 140, 1.2f};
  Stance lunge = Shifted(kSwingProp, {40, 0});
  lunge.lean = 32;
  lunge.nearLeg = {-68, -72};
  lunge.farLeg = {70, 0};
  return {
      .length = 1.1f,
      .poses = {{0, kStand},
                {0.12f, kRaiseProp, Ease::Out},
                {0.18f, low, Ease::In},
                {0.36f, low},
                {0.43f, high, Ease::In},
                {0.54f, high},
                {0.66f, kCrouch},
                {0.73f, lunge, Ease::In},
                {0.92f, lunge},
                {1.1f, kStand}},
      .tracks = {Blow(0.17f, 0.27f, {5, 0}), Blow(0.42f, 0.52f, {5, 0}), Blow(0.72f, 0.84f, {7, 0}),
                 Flash("effects/slash", 0.14f, 0.38f, {7, 0}, 1.3f, kTeal.flat, -25),
                 Flash("effects/slash", 0.39f, 0.62f, {7, 3}, 1.3f, kTeal.flat, 35),
                 Flash("effects/slash", 0.69f, 0.98f, {10, 0}, 1.7f, kPurple.flat),
                 Flash("effects/speed-lines", 0.69f, 0.95f, {-6, -1}, 1.4f)},
      .cues = {{0.13f, "sfx/slash"}, {0.38f, "sfx/slash"}, {0.68f, "sfx/slash"}}};
}

// The shadows burst out to both sides, and strike whoever they pass.
Clip PecahBayangan() {
  Clip clip = Strike(0.14f, kGather, kRoar, "sfx/vanish");
  clip.tracks = {Blow(0.12f, 0.26f, {}), Flash("effects/ring", 0.1f, 0.44f, {}, 2.6f, kShadowTint),
                 Flash("effects/gust", 0.1f, 0.44f, {7, 0}, 1, kShadowTint),
                 Flash("effects/gust", 0.1f, 0.44f, {-8, 0}, 1, kShadowTint, 180)};
  return clip;
}

Clip PanggilPedang() {
  Stance point = kRaiseProp;
  point.head = -20;
  point.face = face::kAttack;
  point.farArm = {140, 165, 1.2f};
  point.prop = 5;
  Stance down = kSwingProp;
  down.lean = 34;
  down.prop = 135;
  return {
      .length = 0.7f,
      .poses = {{0, point}, {0.06f, point}, {0.14f, down, Ease::In}, {0.5f, down}, {0.7f, kStand}},
      .tracks = {Flash("effects/sparkle", 0, 0.22f, {3, 9}, 2.2f, kYellow.flat)},
      .cues = {{0, "sfx/slash"}}};
}

// Its point is at the object, and stays in the floor.
Template Pedang(const Hit& hit) {
  constexpr float kSize = 1.3f;
  constexpr Vec2 kBlade{0, 7};
  const auto sword = [](std::vector<TrackKey> keys) {
    return Dyed(Flying("props/sword", std::move(keys)), kWhite, kSize);
  };
  return Shot{
      .shape = Shape::Box({6, 2}),
      .gravityScale = 12,
      .flying = {.length = 1.9f,
                 .tracks = {Flash("effects/speed-lines", 0, 0.45f, {0, 20}, 1.8f, kWhite, -90),
                            sword({{0, kBlade, 0, {0.8f, 1.3f}}, {0.1f, kBlade}, {2, kBlade}})}},
      .struck = {.length = 1.5f,
                 .tracks = {sword({{0, kBlade, 5},
                                   {0.08f, kBlade, -4},
                                   {0.2f, kBlade},
                                   {1, kBlade},
                                   {1.4f, kBlade, 0, {1, 1}, 0}}),
                            Flash("effects/shock-wave", 0, 0.4f, {0, -0.5f})},
                 .cues = {{0, "sfx/clang"}}},
      .menembus = true}
      .Landing(hit);
}

void AddShadows(const Outfit& outfit) {
  auto& skill = outfit.Add<KuswetS2, PhotonKarakterKuswetS2>();
  skill.efekTeleport = TeleportPuff(kShadowTint);
  skill.maxX = kArenaHalfWidth - kFighterSize.x;
  skill.minX = -skill.maxX;
  for (const float x : {-24.f, -12.f, 14.f}) {
    skill.spawnPoints.push_back(outfit.root.AddChild("titik bayangan", {x, 0}));
  }
  skill.bayanganPrefab = Grounded({"bayanganPrefab", [kuswet = Ref(outfit.root)](Object& shadow) {
                                     AddLikeness(shadow, *kuswet, kShadowTint.WithAlpha(0.7f));
                                     Clip waiting = Idle();
                                     waiting.tracks = {Aura(0, waiting.length, kShadowTint)};
                                     shadow.Add<Animator>(std::move(waiting));
                                     shadow.mirrored = kuswet->mirrored;
                                     shadow.Spawn(TeleportPuff(kShadowTint));
                                   }});
}

// Only his drawing, its effects and his bar go up; his body stays on the floor.
void RiseWith(const PhotonKarakterKuswetUlti& lift, Clip& clip) {
  constexpr Vec2 kBar{0, kFighterBarHeight};
  const auto risen = [&lift](float time) {
    const float falling = 1 - (time - lift.durasiNaik) / lift.durasiJatuh;
    return lift.jarakNaik * Clamp01(std::min(time / lift.durasiNaik, falling));
  };
  clip.tracks.push_back({.object = "targetBarDarah",
                         .keys = {{0, kBar}, {lift.durasiNaik, kBar}, {clip.length, kBar}}});
  for (PoseKey& key : clip.poses) key.pose.offset.y += risen(key.time) / kRigUnit;
  for (Track& track : clip.tracks) {
    if (track.sprite == "effects/shock-wave") continue;
    for (TrackKey& key : track.keys) key.at.y += risen(key.time);
  }
}

// In a room his ultimate carries its victim up on a whirlwind, and he follows it there.
void AddLift(const Outfit& outfit, std::vector<AnimatorState>& states) {
  if (!outfit.IsOnline()) return;
  auto& lift = outfit.root.Add<PhotonKarakterKuswetUlti>();
  const Clip whirlwind{.length = lift.durasiNaik,
                       .tracks = {Whirl(0, lift.durasiNaik, kShadowTint, 1.5f, {0, -6})},
                       .cues = {{0, "sfx/gust"}}};
  lift.efekAngkat = {"efekAngkat", [whirlwind](Object& efek) { efek.Add<Animator>(whirlwind); }};
  RiseWith(lift, states.back().clip);
  // Down to the floor, for any other enemy who stands there.
  Shape& reach = outfit.hitObject.Get<Collider>().shape;
  reach.size.y += lift.jarakNaik;
  reach.offset.y -= lift.jarakNaik / 2;
}

}  // namespace

FighterDef Kuswet() {
  return {
      .color = kPurple.flat,
      .pukul = PropPunch(36, 0.11f),
      .s1 = {.cd = 8,
             .dmg = 60,
             .tambahDarah = 50,
             .hit = Shape::Box({11, 12}),
             .clip = TigaTebasan()},
      .s2 = {.cd = 7,
             .dmg = 80,
             .hit = Shape::Box({24, 12}),
             .clip = PecahBayangan(),
             .script = AddShadows},
      .s3 = {.cd = 8,
             .dmg = 150,
             .clip = PanggilPedang(),
             .script =
                 [](const Outfit& outfit) {
                   outfit.Add<KuswetS3, PhotonKarakterKuswetS3>().pedangPrefab = Pedang(outfit.hit);
                 }},
      .extras = AddLift,
  };
}

}  // namespace content
