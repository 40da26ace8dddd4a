#pragma once

#include "content/palette.h"

// How big things are in a match, in world units.
namespace content {

// The floor is at y = 0 and the middle of the arena at x = 0.
inline constexpr float kArenaHalfWidth = 75;
inline constexpr float kArenaHeight = 54;

// A fighter's root is at its centre.
inline constexpr Vec2 kFighterSize{3, 12};
inline constexpr float kStandingHeight = kFighterSize.y / 2;

// One pixel of scenery, or of a widget that stands in the world.
inline constexpr float kPixel = 1 / 11.5f;

// From back to front.
namespace depth {
inline constexpr int kScenery = -100;
inline constexpr int kShadow = -10;
inline constexpr int kPickUp = -5;
inline constexpr int kSummon = -2;
inline constexpr int kVillain = 0;
inline constexpr int kFighter = 10;
inline constexpr int kProjectile = 20;
inline constexpr int kEffect = 30;
inline constexpr int kHealthBar = 40;
inline constexpr int kNumber = 50;
}  // namespace depth

}  // namespace content
