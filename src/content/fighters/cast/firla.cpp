/*
 * Defines a badminton fighter: a jumping smash, a spin that strikes all round her and three quick
 * drives. There are no scripts, so everything happens through clips. The shuttlecock hits along
 * tracks marked kHitObject, and the spin through a blow centred on her. Where the shuttlecock
 * changes from tossed to struck, one track ends and another begins at the same point and time.
 */
#include "content/fighters/cast.h"

namespace content {

using namespace stance;

namespace {

constexpr const char* kShuttle = "props/shuttlecock";
// For the struck shuttlecock, in both the smash and the drives; the tossed one is drawn at {1, 1}.
constexpr Vec2 kLarge{1.7f, 1.7f};

Clip Smash() {
  const Stance toss{.lean = -6,
                    .head = -22,
                    .face = face::kTense,
                    .nearArm = {-110, -150},
                    .farArm = {30, 90},
                    .nearLeg = {15, -40},
                    .farLeg = {55, -10}};
  // She hits in the air: this pose is raised by 130 and the smash by 125, and she falls into the
  // crouch only after the smash has been held to 0.56.
  const Stance arched{.lean = -22,
                      .head = -10,
                      .face = face::kTense,
                      .nearArm = {-70, -40},
                      .farArm = {125, 160},
                      .nearLeg = {-25, -100},
                      .farLeg = {5, -70},
                      .prop = -20,
                      .shift = {0, 130}};
  const Stance smash{.lean = 26,
                     .head = -8,
                     .face = face::kAttack,
                     .nearArm = {-90, -110},
                     .farArm = {85, 75, 1.3f},
                     .nearLeg = {30, -20},
                     .farLeg = {70, 45},
                     .prop = 105,
                     .shift = {16, 125}};
  // The toss rises to {4.5, 9} at 0.45, the moment the smash pose is reached, and the struck
  // shuttlecock leaves from that very point. The toss has no kHitObject, so it can't hit on the
  // way up. The shot ends near the floor at x 26, where the dust is already rising at 0.78.
  return {.length = 0.95f,
          .poses = {{0, kStand},
                    {0.12f, toss},
                    {0.38f, arched, Ease::Out},
                    {0.45f, smash, Ease::In},
                    {0.56f, smash},
                    {0.78f, kCrouch, Ease::In},
                    {0.95f, kStand}},
          .tracks = {Flying(kShuttle,
                            {{0.1f, {1, 3}, 90}, {0.45f, {4.5f, 9}, -20, {1, 1}, 1, Ease::Out}}),
                     Flying(kShuttle,
                            {{0.45f, {4.5f, 9}, -62, kLarge},
                             {0.52f, {7, 2}, -25, kLarge},
                             {0.8f, {26, -4}, -15, kLarge}},
                            kHitObject),
                     Flying("effects/speed-lines", {{0.54f, {4.5f, 3}, -18, {1.2f, 0.5f}},
                                                    {0.8f, {22, -3}, -18, {1.2f, 0.5f}, 0.3f}}),
                     Flash("effects/slash", 0.41f, 0.62f, {4, 7.5f}, 1.1f, kPink.flat, 15),
                     Flash("effects/dust", 0.78f, 0.95f, {26, -5})},
          .cues = {{0.14f, "sfx/jump"}, {0.45f, "sfx/smash"}}};
}

Clip Putaran() {
  const Stance twirl{.head = -6,
                     .face = face::kAttack,
                     .nearArm = {-95, -110},
                     .farArm = {92, 92, 1.2f},
                     .nearLeg = {-55, -115},
                     .farLeg = {0, 0},
                     .prop = 88,
                     .shift = {0, 12}};
  // Joined strings the lists together in the order given, so the crouch at 0.14 has to come before
  // the spin at 0.22 and the stand after its end at 0.82. The blow, from 0.3 to 0.75, lies wholly
  // within the spin.
  return {.length = 1,
          .poses = Joined(
              {{{0, kStand}, {0.14f, kCrouch}}, Spinning(twirl, 0.22f, 0.82f, 6), {{1, kStand}}}),
          .tracks = {Blow(0.3f, 0.75f, {}), Whirl(0.22f, 0.85f, kPink.flat, 1.35f),
                     AtBack(Flash("effects/ring", 0.3f, 0.7f, {}, 2.1f, kPink.flat))},
          .cues = {{0.2f, "sfx/gust"}, {0.45f, "sfx/heal"}}};
}

Clip TigaDrive() {
  const Stance back{.lean = -6,
                    .face = face::kTense,
                    .nearArm = {-55, 10},
                    .farArm = {25, 130},
                    .nearLeg = {-30, -25},
                    .farLeg = {45, 0},
                    .prop = -20};
  const Stance drive{.lean = 14,
                     .head = -8,
                     .face = face::kAttack,
                     .nearArm = {-75, -60},
                     .farArm = {92, 96, 1.2f},
                     .nearLeg = {-48, -40},
                     .farLeg = {55, 0},
                     .prop = 55,
                     .shift = {14, 0}};
  Clip clip{.length = 1.2f, .poses = {{0, kStand}}};
  float time = 0.2f;
  // Each value is the height at which a drive ends, so the three fan out to 1, -2 and 3 at x 24.
  // They must all be floats, as the braced list needs a single type.
  for (const float rise : {1.f, -2.f, 3.f}) {
    clip.poses.insert(clip.poses.end(),
                      {{time - 0.06f, back}, {time, drive, Ease::In}, {time + 0.1f, drive}});
    clip.tracks.push_back(
        Flying(kShuttle, {{time, {3.5f, 1}, 0, kLarge}, {time + 0.24f, {24, rise}, 0, kLarge}},
               kHitObject));
    clip.tracks.push_back(Flash("effects/sparkle", time, time + 0.16f, {6, 1.5f}, 1.6f));
    clip.cues.push_back({time, "sfx/smash"});
    // Drives start at 0.2, 0.52 and 0.84, and a flight lasts 0.24, so there is one shuttlecock in
    // the air at a time and the last is done at 1.08. The length of 1.2 does not follow the list:
    // a fourth drive would start at 1.16 and hold its pose to 1.26, past the end.
    time += 0.32f;
  }
  clip.poses.push_back({clip.length, kStand});
  return clip;
}

}  // namespace

FighterDef Firla() {
  return {
      .color = kPink.flat,
      .pukul = PropPunch(32, 0.11f),
      .s1 = {.cd = 7, .dmg = 130, .hit = Shape::Circle(3.5f), .clip = Smash(), .walks = false},
      .s2 = {.cd = 15,
             .dmg = 90,
             .tambahDarah = 250,
             .hit = Shape::Circle(8),
             .clip = Putaran(),
             .walks = false},
      .s3 = {.cd = 7, .dmg = 40, .hit = Shape::Circle(2.5f), .clip = TigaDrive()},
  };
}

}  // namespace content
