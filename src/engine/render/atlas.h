#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture_parts.h"
#include "engine/render/sdl.h"

namespace engine {

// Part of a texture.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;
  Vec2 pixels;
  // No blending is needed, which halves the cost of a backdrop without a graphics card.
  bool opaque = false;
  // Otherwise, what of it needs drawing, and which of that needs no blending; the whole picture
  // when empty.
  std::vector<PicturePart> parts;
};

// Uploads pictures. Small ones share pages, so that most of a frame is drawn in a few batches.
class Atlas {
 public:
  explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

  Region Add(SDL_Surface& picture);
  // Every region handed out so far is void afterwards.
  void Clear();
  size_t bytes() const { return bytes_; }

 private:
  SDL_Texture* NewTexture(int width, int height);
  Region AddAlone(const SDL_Surface& picture);
  Region AddToPage(const SDL_Surface& picture);

  SDL_Renderer* renderer_;
  std::vector<TexturePtr> textures_;
  size_t bytes_ = 0;
  SDL_Texture* page_ = nullptr;
  SDL_Point next_{};
  int shelfHeight_ = 0;
};

}  // namespace engine
