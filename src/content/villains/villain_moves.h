#pragma once

#include "content/fighters/things.h"

// What the villains' moves need beyond the fighters' vocabulary.
namespace content::gang {

// A punch with a cooldown, whose wind-up is marked so that a player can step back or strike first.
Attack Telegraphed(Attack punch, int cd);

// The mark of anger over the head during a wind-up.
Track Warning(float from, float to);

// Turns the villain to the player.
Cue Aim(float time);
// For `Attack::state`: the clip cuts off no other skill's, and is dropped if it cannot play soon.
void GiveWay(AnimatorState& state);
// For a move whose script carries the villain along: a knock-back would not stop that, so it does
// not stop the clip either.
void PlayThrough(AnimatorState& state);

}  // namespace content::gang
