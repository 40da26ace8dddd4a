#pragma once

#include "content/palette.h"
#include "game/duel/player_camera_follow.h"

// The world of a match, offline and online.
namespace content {

// The floor, walls and roof, and the scenery of one arena chosen at random.
// Returns the object that holds the `MapAcak`.
Object& AddArena(Scene& scene);

// It looks at `start` until it is given a fighter to follow.
PlayerCameraFollow& AddFollowCamera(Scene& scene, Slider& zoom, Vec2 start);

// Drops health and energy bottles all over the arena, from when `root` is active.
void AddBottleDrops(Object& root);

}  // namespace content
