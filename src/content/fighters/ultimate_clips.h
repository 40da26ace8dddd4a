#pragma once

#include "content/fighters/attack.h"

// The seven seconds of an ultimate. The victim stands `kUltimateGap` in front.
namespace content {

inline constexpr float kUltimateGap = 8;
inline constexpr Shape kUltimateHit = Shape::Box({15, 16});

// A flurry of five blows and a finisher, in the fighter's own colour.
Clip FighterUltimateClip(Color color);
// The villain swells to a giant and lands one blow.
Clip VillainUltimateClip(Color color);

}  // namespace content
