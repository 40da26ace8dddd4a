#include "content/effects.h"
#include "content/fighters/cast.h"
#include "game/online_skills/crowd_control.h"

namespace content {

using namespace stance;

namespace {

constexpr Stance kScoop{.lean = 30,
                        .head = -20,
                        .face = face::kTense,
                        .nearArm = {55, 85, 1.3f},
                        .farArm = {55, 85, 1.3f},
                        .nearLeg = {-35, -55},
                        .farLeg = {68, -10},
                        .held = BonePose::kHidden,
                        .shift = {20, 0}};
constexpr Stance kOverhead{.lean = -6,
                           .head = -16,
                           .face = face::kAttack,
                           .nearArm = {238, 196, 1.5f},
                           .farArm = {135, 172, 1.5f},
                           .nearLeg = {-32, -10},
                           .farLeg = {36, 8},
                           .held = BonePose::kHidden,
                           .squash = {1, 1.06f}};

// The enemy rises from 0.5 s to 1 s, and is let fly at 1.2 s.
Clip AngkatBanting() {
  Stance strain = kOverhead;
  strain.lean = -16;
  strain.squash = {1.05f, 0.98f};
  Stance hurl = kScoop;
  hurl.face = face::kAttack;
  hurl.lean = 42;
  hurl.nearArm = hurl.farArm = {65, 50, 1.5f};
  return {
      .length = 1.7f,
      .poses = {{0, EmptyHanded(kGather)},
                {0.3f, kScoop},
                {LempurS1::kWindUp, Shifted(kScoop, {6, -4})},
                {1, kOverhead},
                {1.16f, strain},
                {1.27f, hurl, Ease::In},
                {1.5f, hurl},
                {1.7f, kStand}},
      .tracks = {Blow(1.26f, 1.45f, {9, -2}), Flash("effects/sweat", 0.65f, 1.1f, {-5.5f, 5}, 1.3f),
                 Flash("effects/slash", 1.18f, 1.45f, {6, 5}, 1.7f, kWhite, 35)},
      .cues = {{LempurS1::kWindUp, "sfx/power-up"},
               {1.18f, "sfx/swing-heavy"},
               Leave(1.38f, Quake(1.2f, "sfx/rock"), {10, kFloor})}};
}

Clip DorongPerut() {
  constexpr float kHit = LempurS2::kWindUp;
  Stance suckIn = Shifted(kCrouch, {-24, 0});
  suckIn.lean = 24;
  suckIn.squash = {0.86f, 1.02f};
  const Stance belly{.lean = -30,
                     .head = 20,
                     .face = face::kAttack,
                     .nearArm = {-85, -110},
                     .farArm = {-60, -90},
                     .nearLeg = {-45, -40},
                     .farLeg = {10, -20},
                     .held = BonePose::kHidden,
                     .shift = {70, 14},
                     .squash = {1.35f, 0.98f}};
  Clip clip = Strike(kHit, suckIn, belly, "sfx/boing");
  clip.tracks = {
      Blow(kHit - 0.03f, kHit + 0.1f, {7, 0}),
      Flying("effects/sound-wave", {{kHit - 0.02f, {5, -1}},
                                    {kHit + 0.14f, {13, -1}, 0, {1.6f, 1.6f}, 1, Ease::Out},
                                    {kHit + 0.28f, {15, -1}, 0, {1.8f, 1.8f}, 0}}),
      Flash("effects/dust", kHit, kHit + 0.28f, {-4, -5}, 1.4f)};
  return clip;
}

// The enemy goes up at 0.5 s, and is kicked over his head, backwards, at 1.5 s.
Clip LambungSalto() {
  constexpr float kToss = LempurS3::kWindUp;
  constexpr float kKick = kToss + 1;
  Stance watch = kCrouch;
  watch.head = -32;
  watch.held = BonePose::kHidden;
  Stance bicycle{.roll = -125,
                 .face = face::kAttack,
                 .nearArm = {-70, -90},
                 .farArm = {-40, -60},
                 .nearLeg = {20, -50},
                 .farLeg = {62, 62, 1.7f},
                 .held = BonePose::kHidden,
                 .shift = {0, 130}};
  Stance over = bicycle;
  over.roll = -270;
  over.farLeg = {80, -20};
  over.shift.y = 90;
  // The same standing pose, one somersault later.
  Stance landed = kCrouch;
  landed.roll = -360;
  return {.length = 2,
          .poses = {{0, EmptyHanded(kGather)},
                    {kToss - 0.1f, kScoop},
                    {kToss + 0.04f, Shifted(kOverhead, {0, 20}), Ease::In},
                    {0.8f, kOverhead},
                    {1.22f, watch},
                    {kKick, bicycle, Ease::In},
                    {1.72f, over, Ease::Linear},
                    {1.9f, landed, Ease::Linear}},
          .tracks = {Blow(kKick - 0.05f, kKick + 0.1f, {0, 9}),
                     Flash("effects/speed-lines", kToss, 0.85f, {3, 4}, 1.3f, kWhite, 90),
                     Flash("effects/slash", kKick - 0.08f, 1.8f, {0, 9}, 1.8f, kOrange.flat, 90)},
          .cues = {{kToss - 0.04f, "sfx/throw"}, {kKick - 0.06f, "sfx/kick"}, {1.9f, "sfx/thud"}}};
}

}  // namespace

FighterDef Lempur() {
  return {
      .color = kOrange.flat,
      .pukul = PropPunch(40, 0.18f),
      .s1 = {.cd = 10,
             .dmg = 170,
             .hit = Shape::Box({18, 10}),
             .clip = AngkatBanting(),
             .walks = false,
             .script = Scripted<LempurS1, PhotonKarakterLempurS1>},
      .s2 = {.cd = 8,
             .dmg = 90,
             .hit = Shape::Box({16, 12}),
             .clip = DorongPerut(),
             .walks = false,
             .script = Scripted<LempurS2, PhotonKarakterLempurS2>},
      .s3 = {.cd = 15,
             .dmg = 130,
             .tambahDarah = 250,
             .hit = Shape::Circle(8),
             .clip = LambungSalto(),
             .walks = false,
             .script = Scripted<LempurS3, PhotonKarakterLempurS3>},
  };
}

}  // namespace content
