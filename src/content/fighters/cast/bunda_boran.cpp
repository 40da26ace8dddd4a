/*
 * Defines a fighter whose three skills are plain data, with no script: a pan blow, a sandal that
 * flies out and returns, and a shout in three waves. The pan hits through a blow track fixed in
 * front of her, while the sandal and the waves hit along tracks marked kHitObject. Poses and
 * tracks share one clock, and the handovers between hand and air rely on their times agreeing.
 */
#include "content/fighters/cast.h"

namespace content {

using namespace stance;

namespace {

Clip GebukWajan() {
  // Lifted by 26, while the whack is built from the unshifted swing, so she comes down with the
  // blow. The swell of the far arm rises from 1.5 to 1.9 in the same stroke.
  Stance raised = Shifted(kRaiseProp, {0, 26});
  raised.farArm.swell = 1.5f;
  raised.farLeg = {65, 5};
  Stance whack = kSwingProp;
  whack.lean = 30;
  whack.farArm.swell = 1.9f;
  Clip clip = Strike(0.36f, raised, whack, "sfx/swing-heavy");
  // The tracks of Strike are replaced, but the clang is appended to its cues, so the swing sound
  // stays.
  clip.tracks = {Blow(0.35f, 0.48f, {4.5f, 0}), Flash("effects/anger", 0.02f, 0.36f, {-4, 6}, 1.2f),
                 Flash("effects/slash", 0.31f, 0.52f, {6, 2.5f}, 1.4f, kOrange.flat, 10),
                 Flash("effects/ring", 0.36f, 0.62f, {8, 0}, 1.1f, kYellow.flat)};
  clip.cues.push_back({0.36f, "sfx/clang"});
  return clip;
}

// It hits on the way out, and again on the way back if the enemy is still in its path.
Clip SandalTerbang() {
  constexpr const char* kSandal = "props/sandal";
  constexpr Vec2 kAsDrawn{1, 1};
  const Stance thrown = EmptyHanded(kSwingProp);
  const Stance waiting{.lean = -4,
                       .face = face::kTense,
                       .nearArm = {-55, 35},
                       .farArm = {100, 140},
                       .held = BonePose::kHidden};
  // The sandal is in her hand until the track takes it at 0.26, and in her hand again at 1.1, when
  // the track ends; the poses between are empty-handed so that two are never held and flown at
  // once. It passes x 20 at 0.5 and again at 0.84, but higher on the way back (4 against -0.5).
  // The spin ends at -1800, five whole turns, so it arrives upright.
  return {.length = 1.3f,
          .poses = {{0, Holding(kStand, kSandal)},
                    {0.2f, Holding(kHeft, kSandal), Ease::Out},
                    {0.26f, thrown, Ease::In},
                    {0.45f, thrown},
                    {0.7f, waiting},
                    {1.1f, Holding(waiting, kSandal)},
                    {1.3f, kStand}},
          .tracks = {Flying(kSandal,
                            {{0.26f, {3.5f, 0.5f}, 0, kAsDrawn},
                             {0.5f, {20, -0.5f}, -540, kAsDrawn},
                             {0.68f, {25, 2}, -900, kAsDrawn, 1, Ease::Out},
                             {0.84f, {20, 4}, -1260, kAsDrawn, 1, Ease::In},
                             {1.1f, {3.5f, 2.5f}, -1800, kAsDrawn}},
                            kHitObject)},
          .cues = {{0.22f, "sfx/throw"}, {0.7f, "sfx/swing"}, {1.1f, "sfx/slap"}}};
}

Clip Omelan() {
  const Stance inhale{.lean = -16,
                      .head = -12,
                      .face = face::kTense,
                      .nearArm = {-60, 30},
                      .farArm = {60, -25},
                      .prop = 120,
                      .squash = {1.08f, 1.04f}};
  const Stance shout{.lean = 22,
                     .head = -20,
                     .face = face::kAttack,
                     .nearArm = {-85, 0},
                     .farArm = {40, 45},
                     .nearLeg = {-35, -25},
                     .farLeg = {35, 0},
                     .prop = 80,
                     .shift = {10, 0}};
  Clip clip{.length = 1.35f,
            .poses = {{0, kStand}, {0.28f, inhale}},
            .tracks = {Flash("effects/anger", 0.2f, 1.2f, {-2, 6.5f}, 1.4f)},
            .cues = {{0.34f, "sfx/shout"}}};
  // The waves start 0.28 apart and last 0.22, so one is over before the next begins: the first
  // ends at 0.58 and the second starts at 0.64. The shout is held for 0.2, which leaves 0.08 to
  // lunge again.
  for (const float time : {0.36f, 0.64f, 0.92f}) {
    // Each shout jerks her forward to 10 + 8 = 18 and lets her settle back to 10 before the next.
    clip.poses.insert(clip.poses.end(),
                      {{time, Shifted(shout, {8, 0}), Ease::In}, {time + 0.2f, shout}});
    const Track wave =
        Flying("effects/sound-wave",
               {{time, {3.5f, 1}, 0, {0.8f, 0.8f}}, {time + 0.22f, {15, 1}, 0, {1.8f, 1.8f}, 0.6f}},
               kHitObject);
    clip.tracks.push_back(Dyed(wave, kYellow.flat));
  }
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

}  // namespace

FighterDef BundaBoran() {
  return {
      .color = kOrange.flat,
      .pukul = PropPunch(37, 0.16f),
      .s1 = {.cd = 9,
             .dmg = 135,
             .tambahDarah = 100,
             .hit = Shape::Box({10, 12}),
             .clip = GebukWajan()},
      .s2 = {.cd = 7, .dmg = 55, .hit = Shape::Circle(1.6f), .clip = SandalTerbang()},
      .s3 = {.cd = 8, .dmg = 38, .hit = Shape::Circle(3), .clip = Omelan()},
  };
}

}  // namespace content
