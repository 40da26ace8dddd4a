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

// Whether the unblended ones among `quads` leave no pixel of a screen of `size` undrawn, so that
// nothing needs clearing first.
bool CoversScreen(std::span<const Quad> quads, SDL_Point size);

// In batches, and only what lies in `within`, when that is given. `mirrored`, when not 0, is the
// height of a target to draw upside down on.
void DrawQuads(SDL_Renderer* renderer, std::span<const Quad> quads,
               const SDL_Rect* within = nullptr, int mirrored = 0);
SDL_Rect ToSdl(const Rect& area);

// A texture to draw on, shown unblended pixel for pixel unless a quad says otherwise.
TexturePtr NewTarget(SDL_Renderer* renderer, SDL_Point size);
// Clears `target` to `background` and draws `quads` on it upside down, as on the screen, where the
// rasteriser settles the pixels on an edge the same way. `target` is left the one drawn on.
void DrawUpsideDown(SDL_Renderer* renderer, SDL_Texture* target, SDL_Point size,
                    SDL_Color background, std::span<const Quad> quads);
// `part` of a target of `size` drawn so, in its pixels, shown with its corner at `corner`.
Quad UpsideDown(SDL_Texture* target, SDL_Point size, const Rect& part, Vec2 corner,
                const Rect& clip);

SDL_Color ToSdl(Color color);
inline bool IsEmpty(const Rect& area) { return area.Size().x <= 0 || area.Size().y <= 0; }

}  // namespace engine
