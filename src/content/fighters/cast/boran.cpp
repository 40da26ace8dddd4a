/*
 * Defines a fighter with a throw, a slingshot and a dash that slaps from behind. Each move is a
 * clip whose poses, blow window and sounds are timed against each other by hand, so shifting one
 * key usually means shifting its companions. The slingshot needs no script, as its hit travels on
 * a track of the clip. The other two add skill components, and the script of skill 1 also sets up
 * a trigger that skill 3 depends on.
 */
#include "content/fighters/cast.h"
#include "game/online_skills/crowd_control.h"
#include "game/online_skills/movement.h"

namespace content {

using namespace stance;

namespace {

// The grab is shifted 28 forward and the heave is not, so he draws back to his own spot as he
// lifts. The blow opens at 0.22, just ahead of the heave at 0.24, and closes before the
// follow-through at 0.45.
Clip Banting() {
  const Stance grab{.lean = 26,
                    .head = -14,
                    .face = face::kTense,
                    .nearArm = {78, 95, 1.3f},
                    .farArm = {75, 95, 1.3f},
                    .nearLeg = {-42, -30},
                    .farLeg = {52, -5},
                    .held = BonePose::kHidden,
                    .shift = {28, 0}};
  const Stance heave{.lean = -16,
                     .head = -18,
                     .face = face::kAttack,
                     .nearArm = {232, 205, 1.3f},
                     .farArm = {150, 175, 1.3f},
                     .nearLeg = {-22, -22},
                     .farLeg = {32, 15},
                     .held = BonePose::kHidden};
  // Only the lean and the near arm differ from the heave, so the feet stay planted while the body
  // swings on.
  Stance follow = heave;
  follow.lean = -32;
  follow.nearArm = {255, 255, 1.3f};
  return {.length = 0.7f,
          .poses = {{0, grab},
                    {0.14f, Shifted(grab, {0, -4})},
                    {0.24f, heave, Ease::In},
                    {0.45f, follow, Ease::Out},
                    {0.7f, kStand}},
          .tracks = {Blow(0.22f, 0.36f, {0, 8}),
                     Flash("effects/slash", 0.18f, 0.5f, {0, 7}, 1.4f, kWhite, 100)},
          .cues = {{0.16f, "sfx/swing-heavy"}}};
}

Clip Ketapel() {
  constexpr Vec2 kFork{3.8f, 2};
  constexpr Vec2 kLarge{1.05f, 1.05f};
  Stance draw = kAimProp;
  draw.lean = -8;
  draw.nearArm = {-70, 75, 1.15f};
  Stance loose = kAimProp;
  loose.face = face::kAttack;
  loose.nearArm = {-85, -95, 1.15f};
  loose.prop = 28;
  // Strike supplies the poses and the sound around the release at 0.34; the length and the tracks
  // are replaced below.
  Clip clip = Strike(0.34f, draw, loose, "sfx/slingshot");
  clip.length = 0.72f;
  // Two tracks play one pebble. The first pulls it back from the fork and returns it there at
  // 0.34, and the second leaves from the same point at the same moment. Only the second carries
  // kHitObject, so the loaded pebble hits nobody. Move the release in one and the other has to
  // follow.
  clip.tracks = {Flying("props/pebble", {{0.1f, kFork, 0, kLarge},
                                         {0.3f, {0.5f, -0.5f}, 0, kLarge, 1, Ease::Out},
                                         {0.34f, kFork, 0, kLarge}}),
                 Flying("props/pebble", {{0.34f, kFork, 0, kLarge}, {0.7f, {32, 1}, -500, kLarge}},
                        kHitObject),
                 Flash("effects/ring", 0.34f, 0.52f, kFork + Vec2{1.5f, 0}, 0.6f, kYellow.flat),
                 Flying("effects/speed-lines",
                        {{0.36f, {2, 2.5f}, 0, {1, 0.5f}}, {0.7f, {28, 1}, 0, {1, 0.5f}, 0.3f}})};
  return clip;
}

// He is past the enemy already when it starts, and slaps back at it.
Clip TamparSandal() {
  const Stance slide{.lean = 28,
                     .head = -16,
                     .face = face::kTense,
                     .nearArm = {60, 110},
                     .farArm = {70, 120},
                     .nearLeg = {-58, -70},
                     .farLeg = {62, 5},
                     .prop = 0,
                     .held = "props/sandal",
                     .shift = {-60, 0}};
  Stance raised = Holding(kHeft, "props/sandal");
  Stance slap = Holding(kSwingProp, "props/sandal");
  // The negative x mirrors both poses, turning him round to face the enemy he has passed. These
  // poses are entered and left with Ease::Step because a blend from 1 to -1 would squeeze him
  // through zero width.
  raised.squash = slap.squash = {-1, 1};
  // The slide runs from -60 to -60 + 110 = 50, so 44 puts the turned figure about where the slide
  // left him, and the slap then carries him back towards the enemy at 22. The blow sits at x -4,
  // behind his starting direction.
  raised.shift.x = 44;
  slap.shift.x = 22;
  return {
      .length = 0.66f,
      .poses = {{0, slide},
                {0.12f, Shifted(slide, {110, 0}), Ease::Out},
                {0.16f, raised, Ease::Step},
                {0.24f, raised},
                {0.3f, slap, Ease::In},
                {0.5f, slap},
                {0.54f, kCrouch, Ease::Step},
                {0.66f, kStand}},
      .tracks = {Blow(0.29f, 0.42f, {-4, 0}), Flash("effects/speed-lines", 0, 0.25f, {-8, 0}, 2),
                 Flash("effects/dust", 0, 0.35f, {-3, -5}),
                 Flash("effects/slash", 0.26f, 0.46f, {-5, 1}, 0.9f, kYellow.flat, 180)},
      .cues = {{0, "sfx/dash"}, {0.29f, "sfx/slap"}}};
}

}  // namespace

FighterDef Boran() {
  return {
      .color = kYellow.flat,
      .pukul = FistPunch(35),
      .s1 = {.cd = 6,
             .dmg = 140,
             .hit = Shape::Circle(5),
             .clip = Banting(),
             .script =
                 [](const Outfit& outfit) {
                   // The trigger below hangs on the root and serves skill 3 as well, so dropping
                   // this script would take it away from both. Its box is the same size as the hit
                   // shape of skill 3, and the two should change together.
                   outfit.Add<BoranS1, PhotonKarakterBoranS1>().lemparKekuatan = 1500;
                   // His reach, which lights skills 1 and 3.
                   outfit.root.Add<Collider>(ColliderDef{.shape = Shape::Box({13, 12}),
                                                         .meets = layers::kHurt | layers::kMarker,
                                                         .trigger = true});
                 }},
      .s2 = {.cd = 6, .dmg = 90, .hit = Shape::Circle(2), .clip = Ketapel()},
      .s3 = {.cd = 8,
             .dmg = 110,
             .tambahDarah = 80,
             .hit = Shape::Box({13, 12}),
             .clip = TamparSandal(),
             .walks = false,
             .script = Scripted<BoranS3, PhotonKarakterBoranS3>},
  };
}

}  // namespace content
