#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/quad_queue.h"
#include "engine/render/sdl.h"

namespace engine {

// Part of a picture that needs drawing, as shares of its width and height counted from the top.
struct PicturePart {
  Rect share;
  // Every pixel in it is solid, far enough from any that is not for filtering never to reach one,
  // so it needs no blending.
  bool solid;
};

// What of an ARGB picture needs drawing, band by band from the top and run by run across each band,
// none overlapping another; what is left out is clear, far enough from anything that is not for
// filtering never to reach it.
// Empty when the whole picture is best drawn as it is.
std::vector<PicturePart> PartsToDraw(const SDL_Surface& picture);

// `quad`, which shows a whole picture, cut into those parts: the solid ones drawn without blending
// unless the quad is see-through, and first, as none overlaps another.
std::vector<Quad> SplitIntoParts(const Quad& quad, const std::vector<PicturePart>& parts);

}  // namespace engine
