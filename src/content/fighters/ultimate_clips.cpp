/*
 * Composes the two kinds of ultimate, each as one clip on a fixed timeline of poses, tracks and
 * sound cues. Small helpers append effects to the clip they are given, while the two public
 * functions own the timing and pass times in seconds from the clip's start. Poses are appended in
 * rising time order, each stage ending before the next begins; tracks overlap freely. Both clips
 * gather power, erupt, strike and return to `kStand` at `kUltimateSeconds`. A look changes
 * sprites, colours, sizes and the opening sound, but not the time of a blow.
 */
#include "content/fighters/ultimate_clips.h"

#include "content/fighters/moves.h"
#include "game/fighter/fighter_ultimate.h"

namespace content {

using namespace stance;

namespace {

constexpr Vec2 kStrikeZone{4.5f, 0};
constexpr Vec2 kVictim{kUltimateGap, 1};
constexpr Vec2 kFeet{0, kFloor};

Stance Grown(Stance pose, float size) {
  // Multiplies instead of assigning, so a pose that is already squashed keeps its proportions when
  // enlarged.
  pose.squash = pose.squash * size;
  return pose;
}

// Rings and sparks drawn in towards the figure.
void GatherPower(Clip& clip, float from, float to, Color color, const std::string& spark = {},
                 Color glow = kWhite) {
  constexpr float kPull = 0.35f;
  float angle = 20;
  // A spark starts only if it can arrive by `to`: from 0 to 0.6 there are sparks at 0, 0.12 and
  // 0.24, and a window under 0.35 gets none. Steps of 137 degrees (20, 157, 294, 71) keep
  // neighbours far apart.
  for (float time = from; time + kPull <= to; time += 0.12f, angle += 137) {
    const Track drawn = Flying(spark.empty() ? "effects/sparkle" : spark,
                               {{time, Heading(angle) * 14, 0, {1.4f, 1.4f}, 0},
                                {time + kPull, {}, 90, {1, 1}, 1, Ease::In}});
    // A named spark is dyed white and leaves the colour to the rings, which then take `glow`;
    // without one, both wear `color`.
    clip.tracks.push_back(Dyed(drawn, spark.empty() ? color : kWhite));
  }
  for (float time = from; time + kPull <= to; time += kPull) {
    const Track ring = Flying(
        "effects/ring", {{time, {}, 0, {2.8f, 2.8f}, 0}, {time + kPull, {}, 0, {1, 1}, 0.8f}});
    clip.tracks.push_back(Dyed(ring, spark.empty() ? color : glow));
  }
}

void Erupt(Clip& clip, float time, float size, Color color) {
  clip.tracks.push_back(Flash("effects/ring", time, time + 0.45f, {}, 3 * size, color));
  clip.tracks.push_back(Flash("effects/shock-wave", time, time + 0.5f, kFeet, 1.4f * size));
}

void Finish(Clip& clip, float time, Color color, const std::string& sight = "effects/explosion",
            Color glow = kWhite) {
  // The plain explosion keeps `color` in its rays even when a glow is passed; only another sight
  // brings the glow in.
  const Color rays = sight == "effects/explosion" ? color : glow;
  clip.tracks.insert(clip.tracks.end(),
                     {Blow(time, time + 0.12f, kStrikeZone),
                      AtBack(Flash("effects/rays", time, time + 0.8f, kVictim, 2.8f, rays)),
                      Flash("effects/shock-wave", time, time + 0.6f, {kUltimateGap, kFloor}, 1.8f),
                      Flash(sight, time + 0.04f, time + 0.6f, kVictim, 1.3f)});
  // The swing is heard 0.15 seconds ahead of the blow, so `time` must be at least that.
  clip.cues.insert(clip.cues.end(), {{time - 0.15f, "sfx/swing-heavy"}, {time, "sfx/explosion"}});
}

std::vector<Track> AuraOf(const UltimateLook& look, float from, float to, Color color) {
  constexpr Vec2 kChest{0, 7};
  switch (look.aura) {
    case UltimateLook::Aura::Flames: return {Aura(from, to, color)};
    case UltimateLook::Aura::Heat:
      // A tall blaze with a hotter core.
      return {Aura(from, to, color, 1.35f), Aura(from + 0.05f, to, look.glow, 0.9f)};
    case UltimateLook::Aura::Whirl: return {Whirl(from, to, color, 1.7f, {0, kFloor})};
    case UltimateLook::Aura::Glow:
    case UltimateLook::Aura::Shield: {
      // Both share one pulsing track: it fades in from half size, alternates between 1.06 and 1,
      // then swells to 1.2 as it fades out.
      const bool glow = look.aura == UltimateLook::Aura::Glow;
      Track around = AtBack(
          Flying(glow ? "effects/glow" : "effects/shield", {{from, kChest, 0, {0.5f, 0.5f}, 0}}));
      around = Dyed(around, color, glow ? 2.6f : 1.9f);
      bool big = true;
      // The pulse stops 0.2 seconds short of `to`, which leaves room for the fading key and keeps
      // the keys in time order.
      for (float time = from + 0.2f; time < to - 0.2f; time += 0.2f, big = !big) {
        around.keys.push_back({time, kChest, 0, big ? Vec2{1.06f, 1.06f} : Vec2{1, 1}, 0.85f});
      }
      around.keys.push_back({to, kChest, 0, {1.2f, 1.2f}, 0});
      return {around};
    }
  }
  // Reached only by a value outside the enum, since each named aura has returned above.
  return {Aura(from, to, color)};
}

Track EmblemFlight(const UltimateLook& look, std::vector<TrackKey> keys) {
  if (look.emblem == "prop") return FlyingProp(look.emblemSize, std::move(keys));
  return Dyed(Flying(look.emblem, std::move(keys)), kWhite, look.emblemSize);
}

// One thrown with a blow, from the hand into the victim, off which it bounces away.
void ThrowEmblem(Clip& clip, const UltimateLook& look, float time, float slant) {
  if (look.emblem.empty()) return;
  // The spin runs against the slant, so alternate throws mirror each other: from 25 the angle goes
  // to -175, -395 and -495, from -25 to 175, 395 and 495.
  const float spin = slant > 0 ? -1 : 1;
  clip.tracks.push_back(EmblemFlight(
      look, {{time - 0.1f, {5, 4}, slant, {0.8f, 0.8f}},
             {time + 0.02f, kVictim + Vec2{0, 2}, slant + spin * 200, {1.15f, 1.15f}},
             {time + 0.25f, kVictim + Vec2{4, 9}, slant + spin * 420, {1, 1}, 1, Ease::Out},
             {time + 0.45f, kVictim + Vec2{6, 6}, slant + spin * 520, {0.9f, 0.9f}, 0}}));
}

// A ring of them flung out of the victim.
void BurstEmblems(Clip& clip, const UltimateLook& look, float time) {
  if (look.emblem.empty()) return;
  constexpr int kCount = 7;
  for (int i = 0; i < kCount; ++i) {
    const float angle = 360.f * static_cast<float>(i) / kCount + 12;
    const Vec2 way = Heading(angle);
    clip.tracks.push_back(EmblemFlight(
        look, {{time, kVictim, angle, {0.6f, 0.6f}},
               {time + 0.35f, kVictim + way * 14, angle + 260, {1.2f, 1.2f}, 1, Ease::Out},
               {time + 0.85f, kVictim + way * 17 + Vec2{0, -4}, angle + 400, {1, 1}, 0}}));
  }
}

}  // namespace

Clip FighterUltimateClip(Color color, const UltimateLook& look) {
  Clip clip{.length = kUltimateSeconds,
            .tracks = AuraOf(look, 0.55f, 6.6f, color),
            .cues = {{0, look.sound}, {4.3f, "sfx/power-up"}}};
  Tremble(clip, 0, 0.55f, kGather);
  GatherPower(clip, 0, 0.6f, color, look.spark, look.glow);
  clip.poses.insert(clip.poses.end(), {{0.62f, kRoar, Ease::Out}, {0.95f, kRoar}});
  Erupt(clip, 0.6f, 1, color);

  const std::pair<Stance, Stance> flurry[] = {{kDrawFist, kPunch},
                                              {kRaiseProp, kSwingProp},
                                              {kDrawLeg, kKick},
                                              {kDrawFist, kPunch},
                                              {kRaiseProp, kSwingProp}};
  // The blows fall at 1.4, 2.02, 2.64, 3.26 and 3.88. A lunge is held until 0.18 after its blow
  // and the next wind-up starts at 0.46 after it, so their poses do not cross.
  float time = 1.4f;
  float slant = 25;
  for (const auto& [windUp, strike] : flurry) {
    // Only the strike is shifted, so the figure leaps out for the blow and is back in place for
    // the next wind-up.
    const Stance lunge = Shifted(strike, {18, 0});
    clip.poses.insert(clip.poses.end(), {{time - 0.16f, windUp},
                                         {time - 0.06f, windUp},
                                         {time, lunge, Ease::In},
                                         {time + 0.18f, lunge}});
    clip.tracks.push_back(Blow(time, time + 0.1f, kStrikeZone));
    clip.tracks.push_back(
        Flash("effects/slash", time - 0.04f, time + 0.25f, {7, 1}, 1.3f, color, slant));
    clip.cues.push_back({time - 0.06f, "sfx/swing"});
    ThrowEmblem(clip, look, time, slant);
    time += 0.62f;
    slant = -slant;
  }

  // The near arm swells while power is gathered, the far arm in the punch itself. The plain
  // `kDrawFist` at 4.35 comes first, which gives the swelling until 4.9 to grow.
  Stance charged = kDrawFist;
  charged.nearArm.swell = 2.4f;
  Stance finisher = Shifted(kPunch, {10, 0});
  finisher.farArm.swell = 3.2f;
  clip.poses.push_back({4.35f, kDrawFist});
  Tremble(clip, 4.9f, 5.62f, charged);
  GatherPower(clip, 4.3f, 5.65f, color, look.spark, look.glow);
  clip.poses.insert(clip.poses.end(), {{5.7f, finisher, Ease::In},
                                       {6.2f, finisher},
                                       {6.5f, kRoar},
                                       {6.8f, kRoar},
                                       {kUltimateSeconds, kStand}});
  Finish(clip, 5.7f, color, look.finisher, look.glow);
  BurstEmblems(clip, look, 5.74f);
  return clip;
}

Clip VillainUltimateClip(Color color) {
  constexpr float kGiant = 1.9f;
  constexpr float kSlam = 5.2f;
  // The two auras overlap from 1.7 to 1.9, so the smaller gives way to the giant's without a gap.
  Clip clip{
      .length = kUltimateSeconds,
      .tracks = {Aura(0.55f, 1.9f, color, 1.2f), Aura(1.7f, 6.2f, color, kGiant)},
      .cues = {
          {0, "sfx/ultimate"}, {3.2f, "sfx/shout"}, {3.9f, "sfx/power-up"}, {6.4f, "sfx/vanish"}}};
  Tremble(clip, 0, 0.55f, kGather);
  GatherPower(clip, 0, 0.6f, color);

  // Three heaves, each a size larger and half a step further back.
  float time = 0.62f;
  for (const float size : {1.3f, 1.6f, kGiant}) {
    // Size 1.3 is shifted by -27, 1.6 by -54 and 1.9 by -81, which all but meets the -80 that the
    // giant's later poses use.
    const Vec2 back{(1 - size) * 90, 0};
    clip.poses.insert(clip.poses.end(), {{time, Grown(Shifted(kRoar, back), size), Ease::Overshoot},
                                         {time + 0.3f, Grown(Shifted(kRoar, back), size)},
                                         {time + 0.7f, Grown(Shifted(kGather, back), size)}});
    Erupt(clip, time, size * 0.7f, color);
    clip.cues.push_back({time, "sfx/thud"});
    time += 0.9f;
  }

  const Vec2 back{-80, 0};
  const Stance raised = Grown(Shifted(kRaiseProp, back), kGiant);
  Stance slam = Grown(Shifted(kSwingProp, back * 1.4f), kGiant);
  slam.lean = 38;
  slam.farArm = {62, 66, 1.4f};
  slam.prop = 98;
  Tremble(clip, 3.2f, 3.7f, Grown(Shifted(kRoar, back), kGiant));
  Tremble(clip, 4.1f, kSlam - 0.1f, raised);
  GatherPower(clip, 3.9f, kSlam - 0.05f, color);
  clip.poses.insert(clip.poses.end(), {{kSlam, slam, Ease::In},
                                       {5.9f, slam},
                                       {6.3f, Grown(Shifted(kStand, back), kGiant)},
                                       {6.7f, kCrouch, Ease::In},
                                       {kUltimateSeconds, kStand}});
  // The smoke and the vanishing sound start at 6.4, amid the shrinking from giant at 6.3 to normal
  // size at 6.7.
  clip.tracks.push_back(Flash("effects/smoke", 6.4f, 6.95f, {-1, 0}, 2));
  Finish(clip, kSlam, color);
  return clip;
}

}  // namespace content
