#pragma once

#include "content/fighters/moves.h"
#include "content/match/scale.h"

// What the villains' moves need beyond the fighters' vocabulary.
namespace content::gang {

inline constexpr float kFloor = -kStandingHeight;

// A thing that a scripted skill throws.
struct Shot {
  Shape shape;
  float gravityScale = 0;
  Clip flying;
  // From when it strikes.
  Clip struck;
  // As in `VillainShot`.
  bool menghadapArah = false;
  bool menembus = false;
  float sisaBahaya = 0;

  Template Landing(const Hit& hit) const;
};

// A punch with a cooldown, whose wind-up is marked so that a player can step back or strike first.
Attack Telegraphed(Attack punch, int cd);

// The mark of anger over the head during a wind-up.
Track Warning(float from, float to);
// A drawing that pops up, stays and shrinks away.
Track Standing(std::string sprite, float from, float to, Vec2 at, float size = 1);
Track Dyed(Track track, Color color, float size = 1);
Track AtBack(Track track);
// Changes between two poses every `beat` seconds.
void Alternate(Clip& clip, float from, float to, float beat, const Stance& a, const Stance& b);

// Turns the villain to the player.
Cue Aim(float time);
// For `Attack::state`: the clip cuts off no other skill's, and is dropped if it cannot play soon.
void GiveWay(AnimatorState& state);
// For a move whose script carries the villain along: a knock-back would not stop that, so it does
// not stop the clip either.
void PlayThrough(AnimatorState& state);

// An object that plays `clip`; its `kHitObject` lands `hit`.
Template Hazard(std::string name, Clip clip, const Hit& hit, const Shape& shape);

}  // namespace content::gang
