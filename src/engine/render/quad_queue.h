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

  // The same picture, cut down to `part` of its area.
  Quad Cut(const Rect& part) const;
};

// Collects a frame's quads. Without a graphics card a frame costs what it fills, so whatever a
// large solid quad will cover is cut away before anything is drawn.
class QuadQueue {
 public:
  void Add(const Quad& quad) { quads_.push_back(quad); }
  // What is left to draw, back to front. The queue is empty afterwards.
  std::vector<Quad> TakeUncovered();

 private:
  void KeepUncovered(const Quad& quad, size_t firstCover);
  void NoteIfCover(const Quad& quad);

  std::vector<Quad> quads_;
  // Front to back.
  std::vector<Quad> uncovered_;
  std::vector<Rect> covers_;
};

// In batches, and only what lies in `within`, when that is given. `mirrored`, when not 0, is the
// height of a target to draw upside down on.
void DrawQuads(SDL_Renderer* renderer, std::span<const Quad> quads,
               const SDL_Rect* within = nullptr, int mirrored = 0);
SDL_Rect ToSdl(const Rect& area);

SDL_Color ToSdl(Color color);
inline bool IsEmpty(const Rect& area) { return area.Size().x <= 0 || area.Size().y <= 0; }

}  // namespace engine
