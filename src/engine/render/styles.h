#pragma once

#include "engine/core/color.h"

namespace engine {

// A rounded rectangle. Lengths are in the object's own units, usually canvas pixels.
struct PlateStyle {
  Color color;
  // Half the shorter side at most, so a large one makes a pill or a disc.
  float radius = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  // A band of shade along the bottom.
  float lip = 0;
  Color lipColor = kBlack;
  // How far a soft shadow reaches below.
  float shadow = 0;
  // A highlight in the top left corner.
  bool gloss = false;
};

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 24;
  Color color;
  // As a share of the size.
  float outline = 0;
  Color outlineColor = kBlack;
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  bool wrap = false;
  // Reads <color=...> and <size=...>. Never for text that comes from outside the game.
  bool rich = false;
};

}  // namespace engine
