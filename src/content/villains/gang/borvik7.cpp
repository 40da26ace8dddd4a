/*
 * Builds the clips of one villain and packs them, with cooldowns, damage and hit shapes, into a
 * VillainDef. Within a clip, poses, tracks and cues share one timeline in seconds, and each clip
 * ends on kStand exactly at its length. The two striking clips hang their timings on a constant,
 * kFire or kBlow, which ties the warning, the hit and the sounds together. Keys written as plain
 * numbers do not follow when that constant is changed.
 */
#include "content/villains/gang.h"

// The boxing king: no tricks, always coming forward, and every glove floors whoever it meets.
namespace content {

using namespace stance;
using namespace gang;

namespace {

Clip TinjuRoket() {
  constexpr float kFire = 0.6f;
  Stance aim = kAimProp;
  aim.farArm.swell = 1.4f;
  aim.nearArm = {50, 100};
  Stance recoil = Shifted(kPunch, {-40, 0});
  recoil.lean = -10;
  // Starts from kPunch, not from aim, so the swollen far arm of the wind-up is gone once the glove
  // has left.
  recoil.farArm = {95, 100, 0.45f};
  return {.length = 1.4f,
          .poses = {{0, kStand},
                    {0.2f, aim, Ease::Out},
                    {kFire - 0.02f, Shifted(aim, {6, 0})},
                    {kFire + 0.04f, recoil, Ease::Out},
                    {1.1f, recoil},
                    {1.4f, kStand, Ease::Overshoot}},
          .tracks = {Warning(0, kFire),
                     Flash("effects/sparkle", 0.2f, kFire, {5.5f, 2}, 1.5f, kYellow.flat),
                     Flash("effects/smoke", kFire, 1, {4, 1}, 0.8f),
                     Flying("villain-props/rocket-glove", {{kFire, {4, 1}}, {1.1f, {25, 1}}},
                            kHitObject),
                     Flash("effects/smoke", 1.08f, 1.4f, {25, 1}, 0.9f)},
          .cues = {{0.1f, "sfx/fuse"}, {kFire, "sfx/rocket"}, {1.15f, "sfx/pop"}}};
}

// Pure vanity: a moment in which to hit him.
Clip PamerOtot() {
  // No track here names kHitObject, so the pose strikes nobody.
  const Stance biceps{.lean = -6,
                      .head = -10,
                      .nearArm = {-92, -185, 1.25f},
                      .farArm = {92, 170, 1.25f},
                      .nearLeg = {-34, -8},
                      .farLeg = {36, 4},
                      .squash = {1.07f, 1.03f}};
  Stance strain = biceps;
  strain.face = face::kTense;
  strain.squash = {1.12f, 1.06f};
  Clip clip{.length = 1.2f,
            .poses = {{0, kGather}},
            .tracks = {AtBack(Flash("effects/rays", 0.1f, 1.1f, {-1, 1}, 1.3f, kYellow.flat)),
                       Flash("effects/sparkle", 0.2f, 0.6f, {-6.5f, 5}, 1.4f),
                       Flash("effects/sparkle", 0.5f, 0.9f, {5, 5.5f}, 1.4f)},
            .cues = {{0.1f, "sfx/power-up"}}};
  Alternate(clip, 0.18f, 1.05f, 0.2f, biceps, strain);
  // Appended after Alternate has been given the span from 0.18 to 1.05, so the closing key at 1.2
  // stays last in time.
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

// He sinks back by 0.35 s, rushes forward until 0.48 s and rises at 0.55 s. The blow is set from
// 0.53 to 0.67 s, around the rising pose, while the warning stops at 0.45 s, during the rush.
Clip Uppercut() {
  constexpr float kBlow = 0.55f;
  Stance low = kCrouch;
  low.lean = 28;
  low.farArm = {-10, 70, 1.5f};
  const Stance rising{.lean = -10,
                      .head = -16,
                      .face = face::kAttack,
                      .nearArm = {-50, 20},
                      .farArm = {105, 150, 2},
                      .nearLeg = {-22, -34},
                      .farLeg = {70, -10},
                      .shift = {125, 45},
                      .squash = {0.96f, 1.08f}};
  return {.length = 1.2f,
          .poses = {{0, kStand},
                    {0.35f, Shifted(low, {-15, 0}), Ease::Out},
                    {kBlow - 0.07f, Shifted(low, {100, 0}), Ease::In},
                    {kBlow, rising, Ease::In},
                    {0.78f, Shifted(rising, {0, 55}), Ease::Out},
                    {1, Shifted(kCrouch, {50, 0}), Ease::In},
                    {1.2f, kStand}},
          .tracks = {Warning(0, 0.45f), Blow(kBlow - 0.02f, kBlow + 0.12f, {5.5f, 2}),
                     Flash("effects/dust", 0.38f, 0.8f, {-3, -5}, 1.3f),
                     Flash("effects/slash", kBlow - 0.05f, 0.85f, {9, 4}, 1.4f, kYellow.flat, 25)},
          .cues = {{0.38f, "sfx/dash"}, {kBlow - 0.05f, "sfx/swing-heavy"}}};
}

}  // namespace

// The punch gets its cooldown of 2 from Telegraphed; the other attacks state theirs here. s2 takes
// GiveWay, so the flexing never cuts off a strike of equal priority.
VillainDef Borvik7() {
  return {
      .color = kRed.flat,
      .barHeight = 12.2f,
      .pukul = Telegraphed(FistPunch(55, 0.32f), 2),
      .s1 = {.cd = 7, .dmg = 110, .hit = Shape::Circle(2.2f), .clip = TinjuRoket()},
      .s2 = {.cd = 14, .clip = PamerOtot(), .state = GiveWay},
      .s3 = {.cd = 6, .dmg = 140, .hit = Shape::Box({10, 14}), .clip = Uppercut(), .walks = false},
  };
}

}  // namespace content
