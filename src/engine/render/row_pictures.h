#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/render/picture_parts.h"
#include "engine/render/quad_queue.h"
#include "engine/render/sdl.h"

namespace engine {

class Object;

// Keeps each row of a scrolling list that stays as it is as one picture, so that a scrolling list
// costs about one quad for each pixel of a row instead of everything drawn in it, one over another.
// A row is kept once it has looked the same twice running, and while it moves by whole pixels.
class RowPictures {
 public:
  explicit RowPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // What to draw for `row`, whose `quads` are placed as though the whole pixel `at` of the screen
  // were the origin, within `clip`: its picture, or nothing when it has none yet, so that it is
  // drawn as it is.
  std::vector<Quad> Show(const Object* row, const std::vector<Quad>& quads, Vec2 at,
                         const Rect& clip);
  // Forgets the rows that have long been out of sight.
  void EndFrame();
  // Every picture drawn from the textures of the moment goes.
  void Clear() { rows_.clear(); }
  size_t Kept() const {
    return std::ranges::count_if(rows_,
                                 [](const auto& row) { return row.second.picture != nullptr; });
  }

 private:
  struct Row {
    std::vector<Quad> quads;
    // Whether `quads` were the same in the frame before.
    bool steady = false;
    // Whether they draw too little over one another to be worth a picture.
    bool plain = false;
    TexturePtr picture;
    // In pixels, as the row stands at the origin.
    SDL_Rect bounds{};
    // What of it to draw, and unblended.
    std::vector<PicturePart> parts;
    int lastShown = 0;
  };

  bool Draw(Row& row);
  std::vector<Quad> QuadsOf(const Row& row, Vec2 at, const Rect& clip) const;
  size_t Bytes() const;

  SDL_Renderer* renderer_;
  std::map<const Object*, Row> rows_;
  int frame_ = 0;
};

}  // namespace engine
