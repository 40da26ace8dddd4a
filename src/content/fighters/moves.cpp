/*
 * Helpers that turn a few numbers into the poses, tracks and cues of a clip. Pose helpers take a
 * stance by value and return the changed copy, so the shared constants stay as they are. Track
 * helpers build on one another: `Flying` sets the basic scale, and `Dyed` colours and resizes what
 * it returns. The punches join both kinds, passing one wind-up time to the strike and to the blow
 * so that picture and hit agree.
 */
#include "content/fighters/moves.h"

namespace content {

namespace stance {

Stance Holding(Stance pose, const char* sprite) {
  pose.held = sprite;
  return pose;
}

Stance EmptyHanded(Stance pose) { return Holding(pose, BonePose::kHidden); }

Stance Shifted(Stance pose, Vec2 by) {
  pose.shift += by;
  return pose;
}

}  // namespace stance

namespace {

Attack Punch(float dmg, Clip clip, float time, Track trail) {
  // The blow opens just before the strike lands and outlasts it a little: for a time of 0.12 it is
  // on from 0.1 to 0.22. This replaces all tracks of the clip.
  clip.tracks = {Blow(time - 0.02f, time + 0.1f, {3, 0}), std::move(trail)};
  return {.dmg = dmg, .hit = Shape::Box({7, 9}), .clip = std::move(clip)};
}

}  // namespace

Clip Strike(float time, const Stance& windUp, const Stance& strike, std::string sound) {
  constexpr float kSnap = 0.05f;
  constexpr float kHold = 0.14f;
  constexpr float kRecovery = 0.16f;
  // For a time of 0.12, the wind-up is reached at 0.07, the strike is held until 0.26 and the clip
  // ends at 0.42. The time must be more than 0.05, or the wind-up key would not come after the
  // first one. That first key borrows the face and the held item, so neither changes during the
  // wind-up.
  return {.length = time + kHold + kRecovery,
          .poses = {{0, Stance{.face = windUp.face, .held = windUp.held}},
                    {time - kSnap, windUp, Ease::Out},
                    {time, strike, Ease::In},
                    {time + kHold, strike},
                    {time + kHold + kRecovery, stance::kStand}},
          .cues = {{time - kSnap, std::move(sound)}}};
}

std::vector<PoseKey> Spinning(Stance pose, float from, float to, int halfTurns) {
  // Seen edge on, a drawing would vanish, so it narrows only this far and then flips.
  constexpr float kNarrowest = 0.6f;
  // Two keys this close together make the flip a jump, without a blend through zero width.
  constexpr float kInstant = 0.001f;
  const float halfTurn = (to - from) / static_cast<float>(halfTurns);
  std::vector<PoseKey> keys{{from, pose}};
  for (int turn = 0; turn < halfTurns; ++turn) {
    // The flip falls in the middle of each half turn. From 0 to 0.4 with four half turns, the
    // flips are at 0.05, 0.15, 0.25 and 0.35, and the pose is back to full width at 0.1, 0.2, 0.3
    // and 0.4.
    const float flip = from + (static_cast<float>(turn) + 0.5f) * halfTurn;
    Stance narrow = pose;
    narrow.squash.x *= kNarrowest;
    keys.push_back({flip, narrow, Ease::In});
    narrow.squash.x *= -1;
    // The sign carries over to the next half turn, so an odd number of them ends mirrored.
    // Multiplying also keeps any squash the pose came with.
    pose.squash.x *= -1;
    keys.push_back({flip + kInstant, narrow, Ease::Step});
    keys.push_back({flip + halfTurn / 2, pose, Ease::Out});
  }
  return keys;
}

void Alternate(Clip& clip, float from, float to, float beat, const Stance& a, const Stance& b) {
  bool first = true;
  // The end is not included and no closing key is added, so the caller appends what follows. The
  // beat must be above zero, or the loop would not end.
  for (float time = from; time < to; time += beat, first = !first) {
    clip.poses.push_back({time, first ? a : b});
  }
}

void Tremble(Clip& clip, float from, float to, const Stance& pose) {
  Alternate(clip, from, to, 0.06f, stance::Shifted(pose, {3, 0}), stance::Shifted(pose, {-3, 0}));
}

std::vector<PoseKey> Joined(std::initializer_list<std::vector<PoseKey>> runs) {
  std::vector<PoseKey> keys;
  // Times are copied as they are, so each run must already start after the one before it.
  for (const auto& run : runs) keys.insert(keys.end(), run.begin(), run.end());
  return keys;
}

Track Blow(float from, float to, Vec2 at) { return Blow({{from, at}, {to, at}}); }

Track Blow(std::vector<TrackKey> keys) { return {.object = kHitObject, .keys = std::move(keys)}; }

Track Flying(std::string sprite, std::vector<TrackKey> keys, std::string object) {
  return {.object = std::move(object),
          .sprite = std::move(sprite),
          .unit = kRigUnit,
          .keys = std::move(keys)};
}

Track FlyingProp(float size, std::vector<TrackKey> keys, std::string object) {
  return Dyed(Flying("prop", std::move(keys), std::move(object)), kWhite, size);
}

Track Flash(std::string sprite, float from, float to, Vec2 at, float size, Color color,
            float angle) {
  // Full size comes at 40 percent of the span: a flash from 0 to 1 peaks at 0.4, then grows
  // slightly while it fades to nothing.
  return {.sprite = std::move(sprite),
          .unit = kRigUnit * size,
          .color = color,
          .keys = {{from, at, angle, {0.7f, 0.7f}},
                   {Lerp(from, to, 0.4f), at, angle, {1, 1}, 1, Ease::Out},
                   {to, at, angle, {1.08f, 1.08f}, 0, Ease::In}}};
}

Track Aura(float from, float to, Color color, float size) {
  constexpr float kFlicker = 0.1f;
  constexpr Vec2 kFeet{0, kFloor};
  Track aura{.sprite = "effects/aura",
             .unit = kRigUnit * size,
             .color = color,
             .behind = true,
             .keys = {{from, kFeet, 0, {0.7f, 0.7f}, 0}}};
  bool tall = true;
  // The flames switch between tall and wide every 0.1 seconds. The first and last keys are fully
  // faded, so a span of 0.2 or less gets no key in between and shows nothing.
  for (float time = from + kFlicker; time < to - kFlicker; time += kFlicker, tall = !tall) {
    aura.keys.push_back({time, kFeet, 0, tall ? Vec2{0.96f, 1.06f} : Vec2{1.04f, 0.96f}, 0.9f});
  }
  aura.keys.push_back({to, kFeet, 0, {1, 1}, 0});
  return aura;
}

Track Whirl(float from, float to, Color color, float size, Vec2 at) {
  constexpr float kHalfTurn = 0.08f;
  Track whirl{.sprite = "effects/swirl", .unit = kRigUnit * size, .color = color, .behind = true};
  float side = 1;
  // Mirroring the drawing every 0.08 seconds, with a step and no blend, passes for rotation.
  for (float time = from; time < to; time += kHalfTurn, side = -side) {
    whirl.keys.push_back({time, at, 0, {side, 1}, 0.9f, Ease::Step});
  }
  // The last key reuses the scale before it, so the whirl fades without turning again. This needs
  // at least one key from the loop, so `from` must be less than `to`.
  whirl.keys.push_back({to, at, 0, whirl.keys.back().scale, 0});
  return whirl;
}

Track Standing(std::string sprite, float from, float to, Vec2 at, float size) {
  constexpr float kPop = 0.12f;
  const Vec2 small{0.5f, 0.5f};
  // Growing and shrinking take 0.12 seconds each, so the span must be at least 0.24 to keep the
  // keys in order.
  return Dyed(Flying(std::move(sprite), {{from, at, 0, small, 0},
                                         {from + kPop, at, 0, {1, 1}, 1, Ease::Overshoot},
                                         {to - kPop, at},
                                         {to, at, 0, small, 0, Ease::In}}),
              kWhite, size);
}

Track Dyed(Track track, Color color, float size) {
  track.color = color;
  // The size multiplies what the track already has, so dyeing twice scales twice.
  track.unit *= size;
  return track;
}

Track AtBack(Track track) {
  track.behind = true;
  return track;
}

Cue Leave(float time, Template effect, Vec2 at) {
  return {
      time, {}, [effect = std::move(effect), at](Object& figure) {
        // The place is worked out when the cue fires, from where the figure is then. The effect
        // belongs to the scene, so it stays there when the figure moves on, and it faces the way
        // the figure does.
        figure.game().scene().Spawn(effect, {figure.WorldFrame().Point(at), 0, figure.mirrored});
      }};
}

std::function<void(AnimatorState&)> Sustained(int priority) {
  return [priority](AnimatorState& state) {
    state.entry = AnimatorState::Entry::Flag;
    state.priority = priority;
  };
}

Attack Thrust(float dmg, float windUp, const Stance& drawn, const Stance& extended) {
  // With a wind-up of 0.12, the lines show from 0.09 to 0.28, a little longer than the blow on
  // both sides.
  return Punch(dmg, Strike(windUp, drawn, extended), windUp,
               Flash("effects/speed-lines", windUp - 0.03f, windUp + 0.16f, {-4.5f, -1}));
}

Attack FistPunch(float dmg, float windUp) {
  return Thrust(dmg, windUp, stance::kDrawFist, stance::kPunch);
}

Attack PropPunch(float dmg, float windUp) {
  return Punch(dmg, Strike(windUp, stance::kRaiseProp, stance::kSwingProp), windUp,
               Flash("effects/slash", windUp - 0.02f, windUp + 0.14f, {5.5f, 1.5f}, 0.8f));
}

}  // namespace content
