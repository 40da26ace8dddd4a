#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/sdl.h"
#include "engine/render/styles.h"

namespace engine {

// Draws the part `box` (y pointing up) of some SVG elements at about `scale` pixels to the unit.
SurfacePtr Rasterise(std::string_view svg, const Rect& box, float scale);

// A plate that reaches from the origin to `size`, rightwards and downwards.
std::string PlateSvg(const PlateStyle& style, Vec2 size);

}  // namespace engine
