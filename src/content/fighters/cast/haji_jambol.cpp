#include "content/effects.h"
#include "content/fighters/cast.h"
#include "game/online_skills/crowd_control.h"
#include "game/online_skills/movement.h"

namespace content {

using namespace stance;

namespace {

// He holds the cane by its crook, so it is the other end that has to point ahead.
Attack SodokTongkat(float dmg) {
  Stance drawn = kDrawFist;
  Stance poke = kSwingProp;
  drawn.prop = -65;
  poke.prop = -92;
  return Thrust(dmg, 0.14f, drawn, poke);
}

Clip TendangPutar() {
  constexpr float kHit = RadialKick::kWindUp;
  const Stance crane{.lean = -4,
                     .face = face::kTense,
                     .nearArm = {-95, -140},
                     .farArm = {85, 130},
                     .nearLeg = {-4, 0},
                     .farLeg = {95, -10}};
  Stance sweep = kKick;
  sweep.shift = {0, 24};
  sweep.farLeg.swell = 1.6f;
  return {.length = 1.15f,
          .poses = Joined({{{0, kStand}, {0.16f, kCrouch}},
                           Spinning(crane, 0.34f, 0.6f, 2),
                           Spinning(sweep, kHit - 0.03f, 0.95f, 4),
                           {{1.15f, kStand}}}),
          .tracks = {Blow(kHit - 0.05f, kHit + 0.1f, {}), Whirl(0.36f, 0.95f, kWhite, 1.1f),
                     Flash("effects/slash", kHit - 0.04f, 0.95f, {6, -1}, 1.2f, kGreen.flat),
                     Flash("effects/slash", kHit, 1, {-8, -1}, 1.2f, kGreen.flat, 180)},
          .cues = {{0.34f, "sfx/sweep"}, {kHit - 0.05f, "sfx/kick"}}};
}

// He arrives facing either way, so he kicks to both sides.
Clip TendangKilat() {
  constexpr float kHit = HajiJambolS2::kWindUp;
  const Stance tucked{.lean = 12,
                      .face = face::kTense,
                      .nearArm = {20, 110},
                      .farArm = {45, 120},
                      .nearLeg = {55, -50},
                      .farLeg = {90, -20},
                      .shift = {0, 110}};
  const Stance split{.head = -8,
                     .face = face::kAttack,
                     .nearArm = {-125, -150},
                     .farArm = {120, 150},
                     .nearLeg = {-92, -92, 1.6f},
                     .farLeg = {92, 92, 1.6f},
                     .shift = {0, 110}};
  return {.length = 0.8f,
          .poses = {{0, Shifted(tucked, {0, -30})},
                    {kHit - 0.06f, tucked, Ease::Out},
                    {kHit, split, Ease::In},
                    {0.5f, split},
                    {0.66f, kCrouch, Ease::In},
                    {0.8f, kStand}},
          .tracks = {Blow(kHit - 0.02f, kHit + 0.12f, {}),
                     Flash("effects/sound-wave", kHit, 0.55f, {6, 0}, 1, kYellow.flat),
                     Flash("effects/sound-wave", kHit, 0.55f, {-8, 0}, 1, kYellow.flat, 180)},
          .cues = {{0, "sfx/teleport"}, {kHit - 0.04f, "sfx/kick"}}};
}

// He turns over at the top, at 0.5 s, and lands at about 0.85 s.
Clip TendangTukik() {
  const Stance rise{.head = -16,
                    .face = face::kTense,
                    .nearArm = {-30, -20},
                    .farArm = {130, 165},
                    .nearLeg = {-8, -16},
                    .farLeg = {85, -20},
                    .squash = {0.93f, 1.1f}};
  const Stance dive{.roll = -16,
                    .head = 22,
                    .face = face::kAttack,
                    .nearArm = {-135, -160},
                    .farArm = {120, 160},
                    .nearLeg = {40, -85},
                    .farLeg = {8, 8, 1.8f}};
  return {.length = 1.2f,
          .poses = {{0, rise},
                    {0.36f, rise},
                    {0.52f, dive},
                    {0.84f, dive},
                    {0.9f, kCrouch, Ease::Out},
                    {1.04f, kCrouch},
                    {1.2f, kStand}},
          .tracks = {Blow(0.6f, 1, {0, -3}), Aura(0.5f, 0.9f, kOrange.flat, 1.1f),
                     Flash("effects/speed-lines", 0, 0.4f, {-1, -10}, 1.5f, kWhite, 90),
                     Flash("effects/sparkle", 0.38f, 0.58f, {1, -5}, 2.2f, kYellow.flat)},
          .cues = {{0, "sfx/jump"}, {0.5f, "sfx/dash"}, Leave(0.87f, Quake(1.3f), {0, kFloor})}};
}

}  // namespace

FighterDef HajiJambol() {
  return {
      .color = kGreen.flat,
      .pukul = SodokTongkat(33),
      .s1 = {.cd = 8,
             .dmg = 130,
             .hit = Shape::Circle(6.5f),
             .clip = TendangPutar(),
             .walks = false,
             .script = Scripted<HajiJambolS1, PhotonKarakterHajiJambolS1>},
      .s2 = {.cd = 8,
             .dmg = 90,
             .hit = Shape::Box({15, 12}),
             .clip = TendangKilat(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.Add<HajiJambolS2, PhotonKarakterHajiJambolS2>();
                   skill.offsetTeleport = 4;
                   skill.efekTeleport = TeleportPuff(kCream.flat);
                 }},
      .s3 = {.cd = 14,
             .dmg = 120,
             .tambahDarah = 200,
             .hit = Shape::Box({16, 8}),
             .clip = TendangTukik(),
             .walks = false,
             .script =
                 [](const Outfit& outfit) {
                   outfit.Add<HajiJambolS3, PhotonKarakterHajiJambolS3>().kecepatanTurun = 60;
                 }},
  };
}

}  // namespace content
