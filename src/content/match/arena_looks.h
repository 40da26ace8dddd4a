#pragma once

#include "content/palette.h"
#include "game/duel/lapisan_arena.h"

namespace content {

// What sets one arena apart. Places are in scenery pixels from the middle of the floor, y up.
struct ArenaLook {
  struct SkyStop {
    float height;
    Color color;
  };
  // By their names in the arena's sheet, from back to front.
  using Pieces = std::vector<LapisanArena::Piece>;

  // Names its sheet, which also holds "far", "middle", "ground", "roof" and "wall".
  std::string name;
  // From the top down.
  std::vector<SkyStop> sky;
  // Carries on below the ground's drawing.
  Color soil;
  Pieces skyPieces;
  Pieces middlePieces;
  Pieces nearPieces;
};

std::vector<ArenaLook> ArenaLooks();

}  // namespace content
