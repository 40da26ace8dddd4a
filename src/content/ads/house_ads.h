#pragma once

#include "content/palette.h"

namespace content {

// The game's own ads, for the stalls and wares of its world.
void AddHouseAds(Game& game);

}  // namespace content
