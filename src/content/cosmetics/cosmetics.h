#pragma once

#include "content/palette.h"
#include "game/cosmetics/pet_spawnner.h"
#include "game/cosmetics/player_katakata.h"
#include "game/cosmetics/player_play_emoji.h"

namespace content {

// Each gives a component on a fighter's root, or its online twin, all that it shows and plays.
void Equip(PlayerKatakata& katakata);
void Equip(PlayerPlayEmoji& emoji);
void Equip(PetSpawnner& spawnner);

}  // namespace content
