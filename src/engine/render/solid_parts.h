#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/quad_queue.h"
#include "engine/render/sdl.h"

namespace engine {

// Rectangles in which every pixel of an ARGB picture is solid, far enough from any that is not for
// filtering never to reach one. As shares of the picture's width and height, counted from the top,
// one above the other. Small pictures have none.
std::vector<Rect> SolidParts(const SDL_Surface& picture);

// `quad`, which shows a whole picture, cut into its solid parts, drawn without blending, and what
// lies around them. None overlaps another, so the solid ones come first.
std::vector<Quad> SplitAtSolidParts(const Quad& quad, const std::vector<Rect>& solid);

}  // namespace engine
