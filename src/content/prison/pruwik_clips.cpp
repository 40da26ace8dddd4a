/*
 * Builds the five clips of one character and puts them on a single Animator. Wobble turns a short
 * list of squashes into the keys of his body and shows one face for the whole clip; the functions
 * below it supply the numbers and add blinks, stars or a cue. AddPruwikAnimator makes the idle
 * clip the default and ties each other clip to a named parameter.
 */
#include "content/prison/prison.h"
#include "game/prison/badan_kenyal.h"

namespace content::prison {

namespace {

using Entry = AnimatorState::Entry;

// One pose of the body. Wobble unpacks the fields by position, so their order matters.
struct Squash {
  float time;
  // Above 1 he is wide and low, below it tall and thin.
  float width;
  float angle = 0;
};

Track Shown(std::string object, float from, float to) {
  return {.object = std::move(object), .keys = {{from}, {to}}};
}

// He wears `face` and wobbles through `squashes`, the last of which ends the clip.
Clip Wobble(std::string name, std::string face, const std::vector<Squash>& squashes) {
  // Scaling pulls every point towards the origin, so the body is shifted to hold the point at y
  // -2.4 still. Width 1.22 gives height 0.82 and a shift of -0.43: -2.4 * 0.82 - 0.43 is -2.4
  // again.
  constexpr float kToBelly = 2.4f;
  Track body{.object = "rupa"};
  for (const auto& [time, width, angle] : squashes) {
    body.keys.push_back(
        {time, {0, (1 / width - 1) * kToBelly}, angle, {width, 1 / width}, 1, Ease::Smooth});
  }
  // The list must not be empty, and its last entry must be the latest.
  const float length = squashes.back().time;
  return {.name = std::move(name),
          .length = length,
          .tracks = {body, Shown(std::move(face), 0, length)}};
}

Clip Diam() {
  // The first and last widths are both 1 with no tilt, so the loop closes without a jump.
  Clip clip = Wobble("diam", "wajahJahil",
                     {{0, 1}, {0.7f, 1.03f, 2}, {1.4f, 0.98f}, {2.1f, 1.03f, -2}, {2.8f, 1}});
  clip.loop = true;
  clip.tracks.push_back(Shown("kedip", 1.9f, 2.02f));
  return clip;
}

Clip KenaPukul() {
  Clip clip = Wobble("kena pukul", "wajahTeriak",
                     {{0, 1}, {0.06f, 1.22f, 5}, {0.2f, 0.88f, -4}, {0.36f, 1.07f}, {0.6f, 1}});
  clip.tracks.push_back(Shown("kedip", 0, 0.12f));
  return clip;
}

Clip Mental() {
  return Wobble("mental", "wajahTeriak",
                {{0, 1.15f}, {0.14f, 0.86f, -7}, {0.32f, 1.1f, 5}, {0.5f, 0.96f}, {0.8f, 1}});
}

Clip Kaget() {
  return Wobble("kaget", "wajahTeriak", {{0, 1.16f}, {0.12f, 0.9f}, {0.26f, 1.05f}, {0.45f, 1}});
}

Clip Mati() {
  constexpr int kStars = 3;
  constexpr int kKeys = 12;
  Clip clip = Wobble("mati", "wajahKalah", {{0, 1}, {0.8f, 1.04f}, {1.6f, 1}});
  clip.loop = true;
  // The cue writes a fixed value, so running it again on a later loop changes nothing more.
  clip.cues = {{.time = 0, .action = [](Object& it) { it.Get<BadanKenyal>().sudutDiam = 62; }}};
  for (int star = 0; star < kStars; ++star) {
    Track orbit{.sprite = "prison/pruwik/dizzy-star", .unit = kArtUnit};
    // Thirteen keys, 30 degrees apart: the last repeats the first position a full turn later,
    // which makes the loop seamless.
    for (int key = 0; key <= kKeys; ++key) {
      const float share = static_cast<float>(key) / kKeys;
      // The three stars start 120 degrees apart and stay so, as all turn at the same rate.
      const Vec2 round = Heading(360 * (share + static_cast<float>(star) / kStars));
      orbit.keys.push_back(
          {clip.length * share, Vec2{0, 4} + round * Vec2{2.6f, 0.6f}, 360 * share});
    }
    clip.tracks.push_back(std::move(orbit));
  }
  return clip;
}

}  // namespace

Animator& AddPruwikAnimator(Object& pruwik) {
  // Both hit clips share priority 1, and "mati" stands above them at 2. It alone is entered by
  // Entry::Flag.
  return pruwik.Add<Animator>(
      Diam(), std::vector<AnimatorState>{
                  {.clip = Kaget(), .parameter = "kaget"},
                  {.clip = KenaPukul(), .parameter = "kena pukul", .priority = 1},
                  {.clip = Mental(), .parameter = "mental", .priority = 1},
                  {.clip = Mati(), .parameter = "mati", .entry = Entry::Flag, .priority = 2}});
}

}  // namespace content::prison
