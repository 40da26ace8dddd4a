#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/sdl.h"

namespace engine {

struct Quad {
  // Null for plain colour.
  SDL_Texture* texture;
  bool blended;
  Affine toScreen;
  Rect area;
  // Counted from the top, unlike `area`.
  Rect uv;
  Color top;
  Color bottom;
  // On the screen.
  Rect clip;
  // Its picture's colours are already multiplied by their opacity.
  bool premultiplied = false;

  // The same picture, cut down to `part` of its area.
  Quad Cut(const Rect& part) const;
};

// What is left to draw of `quads`, back to front. Without a graphics card a frame costs what it
// fills, so whatever a large solid quad will cover is cut away before anything is drawn.
std::vector<Quad> Uncovered(std::span<const Quad> quads);

// In batches, and only what lies in `within`, when that is given. `mirrored`, when not 0, is the
// height of a target to draw upside down on.
void DrawQuads(SDL_Renderer* renderer, std::span<const Quad> quads,
               const SDL_Rect* within = nullptr, int mirrored = 0);
SDL_Rect ToSdl(const Rect& area);

SDL_Color ToSdl(Color color);
inline bool IsEmpty(const Rect& area) { return area.Size().x <= 0 || area.Size().y <= 0; }

}  // namespace engine
