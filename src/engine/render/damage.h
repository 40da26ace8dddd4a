#pragma once

#include <span>
#include <vector>

#include "engine/render/quad_queue.h"

namespace engine {

// Where on the screen two frames' quads, in the order drawn, may leave different pixels: around
// each quad that came, went or changed place in the order. In whole pixels, clipped to `screen`,
// and none overlapping another, so that each pixel is drawn again once.
std::vector<Rect> Damage(const std::vector<Quad>& before, const std::vector<Quad>& after,
                         const Rect& screen);

float AreaOf(const Rect& r);
// Roughly what drawing `quads` within `area` costs, in pixels filled from a picture.
float CostOf(std::span<const Quad> quads, const Rect& area);
bool SameQuad(const Quad& a, const Quad& b);

}  // namespace engine
