#include "content/effects.h"
#include "content/fighters/cast.h"
#include "game/online_skills/movement.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kBoard = "props/skateboard";
// Under the feet of one who rides it.
constexpr Vec2 kDeck{-0.8f, -4.9f};
constexpr Stance kRiding{.lean = 20,
                         .head = -14,
                         .face = face::kAttack,
                         .nearArm = {-85, -100},
                         .farArm = {70, 100},
                         .nearLeg = {-25, -50},
                         .farLeg = {62, 0},
                         .held = BonePose::kHidden,
                         .shift = {0, 40}};

Clip AyunPapan() {
  constexpr float kHit = 0.34f;
  Stance shouldered = kRaiseProp;
  shouldered.lean = -28;
  shouldered.farArm = {130, 160, 1.6f};
  shouldered.prop = -15;
  Stance swing = kSwingProp;
  swing.nearArm = {70, 85, 1.2f};
  swing.farArm.swell = 1.6f;
  Clip clip = Strike(kHit, shouldered, swing, "sfx/swing-heavy");
  clip.tracks = {Blow(kHit - 0.02f, kHit + 0.12f, {5.5f, 0}),
                 Flash("effects/slash", kHit - 0.05f, kHit + 0.2f, {8.5f, 2}, 1.6f, kTeal.flat, 10),
                 Flash("effects/star", kHit, kHit + 0.28f, {12, 5}, 1.6f)};
  return clip;
}

// The dash itself takes 0.6 s.
Clip Meluncur() {
  Stance braking = kRiding;
  braking.roll = -16;
  braking.lean = 4;
  const Template dust =
      Burst{.sprite = "effects/dust", .size = 1.2f, .seconds = 0.4f}.Named("debu");
  const Track lines = Flying("effects/speed-lines", {{0, {-8, 0}, 0, {1, 1.5f}},
                                                     {0.5f, {-11, 0}, 0, {1.8f, 1.5f}},
                                                     {0.65f, {-9, 0}, 0, {1, 1.5f}, 0}});

  const Track board =
      Flying(kBoard, {{0, kDeck}, {0.52f, kDeck}, {0.68f, kDeck + Vec2{0, 0.6f}, 22}});

  return {
      .length = 0.85f,
      .poses = {{0, kRiding}, {0.52f, kRiding}, {0.66f, braking}, {0.7f, kCrouch}, {0.85f, kStand}},
      .tracks = {Blow(0, 0.62f, {1.5f, 0}), AtBack(lines), AtBack(board)},
      .cues = {{0, "sfx/dash"},
               {0, "sfx/cart"},
               Leave(0.02f, dust, {-4, -5}),
               Leave(0.2f, dust, {-4, -5}),
               Leave(0.4f, dust, {-4, -5}),
               Leave(0.62f, dust, {4, -5})}};
}

// The board whirls under him and strikes three times.
Clip Kickflip() {
  const Stance aloft{.head = 12,
                     .face = face::kAttack,
                     .nearArm = {-110, -135},
                     .farArm = {105, 135},
                     .nearLeg = {-55, -100},
                     .farLeg = {80, 10},
                     .held = BonePose::kHidden,
                     .shift = {0, 170}};
  constexpr Vec2 kUnder{-0.8f, -1};
  constexpr Vec2 kBig{1.5f, 1.5f};
  Stance squat = kRiding;
  squat.squash = {1.06f, 0.9f};
  return {
      .length = 1.25f,
      .poses = Joined({{{0, kRiding}, {0.16f, squat}},
                       Spinning(aloft, 0.34f, 0.9f, 4),
                       {{1.06f, squat, Ease::In}, {1.1f, kCrouch}, {1.25f, kStand}}}),
      .tracks = {Flying(kBoard, {{0, kDeck},
                                 {0.18f, kDeck},
                                 {0.34f, kUnder, 60, kBig},
                                 {0.9f, kUnder, 1020, kBig},
                                 {1.06f, kDeck, 1080},
                                 {1.1f, kDeck, 1080}}),
                 Flash("effects/ring", 0.32f, 0.54f, kUnder, 1.9f, kYellow.flat),
                 Flash("effects/ring", 0.54f, 0.76f, kUnder, 1.9f, kOrange.flat),
                 Flash("effects/ring", 0.76f, 0.98f, kUnder, 1.9f, kYellow.flat),
                 Blow(0.34f, 0.46f, kUnder), Blow(0.56f, 0.68f, kUnder), Blow(0.78f, 0.9f, kUnder)},
      .cues = {{0.18f, "sfx/jump"},
               {0.34f, "sfx/swing"},
               {0.56f, "sfx/swing"},
               {0.78f, "sfx/swing"},
               {1.06f, "sfx/land"}}};
}

}  // namespace

FighterDef Gosli() {
  return {
      .color = kTeal.flat,
      .pukul = PropPunch(38),
      .s1 = {.cd = 6, .dmg = 140, .hit = Shape::Box({13, 11}), .clip = AyunPapan()},
      .s2 = {.cd = 3,
             .dmg = 70,
             .hit = Shape::Box({8, 11}),
             .clip = Meluncur(),
             .walks = false,
             .script = Scripted<GosliS2, PhotonKarakterGosliS2>},
      .s3 = {.cd = 8, .dmg = 60, .hit = Shape::Circle(8), .clip = Kickflip(), .walks = false},
  };
}

}  // namespace content
