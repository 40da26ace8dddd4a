#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Object;

// How a key is approached from the one before.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Step };

struct BonePose {
  // Degrees counter-clockwise.
  float angle = 0;
  Vec2 offset;
  float scale = 1;
  // In place of the bone's usual piece, from this key to the next: another piece of the rig's
  // sheet, a whole sprite name, or `kHidden`.
  std::string piece;

  static constexpr const char* kHidden = "-";
};

struct Pose {
  // In the order of the rig's bones; those left out are at rest.
  std::vector<BonePose> bones;
  // Of the whole figure, after it has been stood on the ground, in the drawings' units.
  Vec2 offset;
  Vec2 scale{1, 1};
};

struct PoseKey {
  float time;
  Pose pose;
  Ease ease = Ease::Smooth;
};

struct TrackKey {
  float time;
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
  Ease ease = Ease::Linear;
};

// Something that exists from a track's first key to its last, and moves with the keys.
struct Track {
  // A descendant to switch on and move, such as a hit object. `kSelf` is the animator's own
  // object, which is moved relative to where it stood and never switched off.
  std::string object;
  // A drawing to show there, with no object. A piece of the figure's own sheet is centred on it.
  std::string sprite;
  float unit = 1;
  Color color;
  bool behind = false;
  std::vector<TrackKey> keys;

  static constexpr const char* kSelf = ".";
};

// Something that happens at one moment of a clip.
struct Cue {
  float time;
  std::string sound;
  // Gets the animator's object.
  std::function<void(Object&)> action;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<PoseKey> poses;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

// A looping clip runs from its last pose back to its first.
Pose SamplePose(const Clip& clip, float time);
TrackKey SampleTrack(const Track& track, float time);
// Each bone turns the short way round.
Pose CrossFade(Pose from, const Pose& to, float t);

}  // namespace engine
