/*
 * Builds one villain's full definition: a telegraphed punch and three skills, each shown by a Clip
 * of timed poses, sprite tracks and sounds. In the first two skills a track on kHitObject carries
 * the hit shape through the clip; the third opens a Blow around him and gives its script the blast
 * numbers. Poses, tracks and cues are separate lists on one clock, so moving a moment in one means
 * moving it in the others.
 */
#include "content/villains/gang.h"
#include "game/villains/standing_skills.h"

// Si penjahat: an all-rounder with a hammer, who drinks his way back to health.
namespace content {

using namespace stance;
using namespace gang;

namespace {

// It flies out at the chest and comes back overhead.
Clip LemparPalu() {
  // The hammer flies on two tracks that meet at 1.05 with the same place and angle, and the
  // outward one alone is on kHitObject. The spin ends at -1440, four full turns, so it arrives
  // unturned just as the hand is filled again at 1.45.
  constexpr const char* kHammer = "villain-props/hammer";
  const Stance thrown = EmptyHanded(kSwingProp);
  Stance waiting = EmptyHanded(kRaiseProp);
  waiting.lean = -4;
  return {.length = 1.65f,
          .poses = {{0, kStand},
                    {0.3f, kRaiseProp, Ease::Out},
                    {0.5f, Shifted(kRaiseProp, {-10, 0})},
                    {0.55f, thrown, Ease::In},
                    {1, thrown},
                    {1.3f, waiting},
                    {1.45f, kRaiseProp},
                    {1.65f, kStand}},
          .tracks = {Warning(0, 0.55f),
                     Flying(kHammer, {{0.55f, {4, 2}, -90}, {1.05f, {23, 1}, -810}}, kHitObject),
                     Flying(kHammer, {{1.05f, {23, 1}, -810},
                                      {1.25f, {16, 10}, -1130},
                                      {1.45f, {3, 7}, -1440}})},
          .cues = {{0.5f, "sfx/throw"}, {1.1f, "sfx/swing"}}};
}

// Low enough to jump over.
Clip HantamTanah() {
  Stance slam = kSwingProp;
  slam.lean = 42;
  slam.farArm = {58, 66, 1.3f};
  slam.prop = 98;
  slam.nearLeg = {-30, -75};
  slam.farLeg = {75, -5};
  Clip clip{.length = 1.35f,
            .poses = {{0, kStand},
                      {0.2f, kCrouch},
                      {0.48f, Shifted(kRaiseProp, {0, 60}), Ease::Out},
                      {0.6f, slam, Ease::In},
                      {1.1f, slam},
                      {1.35f, kStand}},
            .tracks = {Warning(0, 0.55f),
                       {.object = kHitObject, .keys = {{0.6f, {3, -4}}, {1.1f, {18, -4}}}}},
            .cues = {{0.25f, "sfx/swing-heavy"}, {0.6f, "sfx/smash"}, {0.7f, "sfx/rumble"}}};
  // Four waves run along the floor with the hit: they start at 0.6, 0.73, 0.86 and 0.99, at x 6,
  // 10, 14 and 18, each larger than the last. The hit also stops at x 18, so a longer reach needs
  // both changed.
  for (const float step : {0.f, 1.f, 2.f, 3.f}) {
    const float time = 0.6f + step * 0.13f;
    clip.tracks.push_back(Flash("effects/shock-wave", time, time + 0.34f, {6 + step * 4, kFloor},
                                0.55f + step * 0.1f));
  }
  return clip;
}

Clip MinumJamu() {
  // Taken from the skill so that clip and script share one moment. The poses stay in order only
  // while it lies between 0.55 and 1.1, as kGather comes 0.07 before it and must follow the gulp
  // at 0.48.
  constexpr float kBlast = BorvikS3::kJedaAnim;
  const Stance drink{.lean = -14,
                     .head = -22,
                     .face = face::kAttack,
                     .nearArm = {-50, 30},
                     .farArm = {115, 175},
                     .held = BonePose::kHidden};
  Stance gulp = drink;
  gulp.head = -30;

  return {.length = 1.35f,
          .poses = {{0, Holding(kStand, drink.held)},
                    {0.18f, drink, Ease::Out},
                    {0.48f, gulp},
                    {kBlast - 0.07f, kGather},
                    {kBlast, kRoar, Ease::Out},
                    {1.1f, kRoar},
                    {1.35f, kStand}},
          .tracks = {Flying("villain-props/tonic", {{0, {4, 0}},
                                                    {0.18f, {2.8f, 5}, 100},
                                                    {0.48f, {2, 6}, 130},
                                                    {kBlast, {-6, 11}, 400, {1, 1}, 0}}),
                     Aura(0.3f, 1.25f, kGreen.flat, 1.15f), Blow(kBlast - 0.02f, kBlast + 0.1f, {}),
                     Flash("effects/ring", kBlast - 0.05f, 1.15f, {}, 2.7f, kGreen.flat),
                     AtBack(Flash("effects/rays", kBlast - 0.05f, 1.2f, {}, 1.6f, kGreen.flat))},
          .cues = {{0.15f, "sfx/bubble"}, {kBlast, "sfx/explosion"}, {0.8f, "sfx/heal"}}};
}

}  // namespace

VillainDef Borvik() {
  // The hit circle is smaller than this by half a fighter's width, because a circle meets a
  // fighter at his near edge: at the same height it just touches one whose centre is 11 away.
  constexpr float kBlastRadius = 11;
  return {
      .color = kPurple.flat,
      .pukul = Telegraphed(PropPunch(45, 0.35f), 2),
      .s1 = {.cd = 6, .dmg = 90, .hit = Shape::Circle(2.5f), .clip = LemparPalu()},
      .s2 = {.cd = 8, .dmg = 100, .hit = Shape::Box({4, 4}), .clip = HantamTanah(), .walks = false},
      .s3 = {.cd = 25,
             .dmg = 90,
             .hit = Shape::Circle(kBlastRadius - kFighterSize.x / 2),
             .clip = MinumJamu(),
             .script =
                 [](const Outfit& outfit) {
                   auto& skill = outfit.root.Add<BorvikS3>();
                   skill.radius = kBlastRadius;
                   // A fighter's own walking takes over again after one step.
                   skill.knockbackForce = 12000;
                 }},
  };
}

}  // namespace content
