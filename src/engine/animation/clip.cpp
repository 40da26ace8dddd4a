/*
 * Works out what a clip looks like at a given time. SamplePose and SampleTrack find the keys on
 * either side of that time, turn it into an eased share of the way with Progress, and interpolate;
 * CrossFade mixes two poses sampled already. The search is binary, so keys must be sorted by time.
 */
#include "engine/animation/clip.h"

namespace engine {

namespace {

float Eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest * rest;
    // Passes 1 before settling: t = 0.6 gives about 1.1, and t = 1 exactly 1.
    case Ease::Overshoot: return 1 - rest * rest * (2.7f * rest - 1.7f);
    case Ease::Step: return 0;
  }
  return t;
}

float Progress(float from, float to, float time, Ease ease) {
  // A span of no length counts as finished, which also avoids dividing by zero.
  return to > from ? Eased(ease, (time - from) / (to - from)) : 1;
}

template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
  return std::ranges::upper_bound(keys, time, {}, &Key::time);
}

// Keeps the pieces of `from`.
Pose Blend(Pose from, const Pose& to, float t) {
  from.bones.resize(std::max(from.bones.size(), to.bones.size()));
  const BonePose rest;
  for (size_t i = 0; i < from.bones.size(); ++i) {
    BonePose& bone = from.bones[i];
    const BonePose& goal = i < to.bones.size() ? to.bones[i] : rest;
    bone.angle = Lerp(bone.angle, goal.angle, t);
    bone.offset = Lerp(bone.offset, goal.offset, t);
    bone.scale = Lerp(bone.scale, goal.scale, t);
  }
  from.offset = Lerp(from.offset, to.offset, t);
  from.scale = Lerp(from.scale, to.scale, t);
  return from;
}

}  // namespace

Pose SamplePose(const Clip& clip, float time) {
  if (clip.poses.empty()) return {};
  const auto next = FirstAfter(clip.poses, time);
  if (next == clip.poses.begin()) return next->pose;
  const PoseKey& from = next[-1];
  const bool wraps = next == clip.poses.end();
  if (wraps && !clip.loop) return from.pose;
  const PoseKey& to = wraps ? clip.poses.front() : *next;
  // The way back ends at the clip's length, whatever the first key's time: after a last key at 0.8
  // in a clip of length 1, time 0.9 is halfway before easing.
  return Blend(from.pose, to.pose,
               Progress(from.time, wraps ? clip.length : to.time, time, to.ease));
}

TrackKey SampleTrack(const Track& track, float time) {
  const auto to = FirstAfter(track.keys, time);
  if (to == track.keys.begin()) return *to;
  const TrackKey& from = to[-1];
  if (to == track.keys.end()) return from;
  const float t = Progress(from.time, to->time, time, to->ease);
  return {time, Lerp(from.at, to->at, t), Lerp(from.angle, to->angle, t),
          Lerp(from.scale, to->scale, t), Lerp(from.alpha, to->alpha, t)};
}

Pose CrossFade(Pose from, const Pose& to, float t) {
  for (size_t i = 0; i < std::min(from.bones.size(), to.bones.size()); ++i) {
    const float goal = to.bones[i].angle;
    // Brings the difference within 180 degrees: 350 towards 10 becomes -10 towards 10, a turn of
    // 20 instead of 340.
    from.bones[i].angle = goal + std::remainder(from.bones[i].angle - goal, 360.f);
  }
  // Reversed, with 1 - t, so that the result has the pieces of `to` from the start.
  return Blend(to, from, 1 - t);
}

}  // namespace engine
