/*
 * Uploads pictures as ARGB textures and reports where each one lies. Add gives a large picture its
 * own texture and puts a small one on the current page, which fills in shelves from left to right
 * and then downwards. textures_ owns every texture, so page_ and the regions are only pointers
 * into it and end with Clear.
 */
#include "engine/render/atlas.h"

#include <string>
#include <utility>

#include "engine/core/fatal.h"
#include "engine/render/picture_parts.h"

namespace engine {

namespace {

constexpr int kPageSide = 1024;
// A larger picture gets a texture of its own, whose edges tile without a seam.
constexpr int kLargestShared = 200;
// Alpha is the top byte, so a whole pixel compares as at least this exactly when its alpha is 255.
constexpr uint32_t kAlphaBits = 0xFF000000;

uint32_t PixelAt(const SDL_Surface& picture, int x, int y) {
  // The pitch is in bytes and may exceed the visible width, so rows are found by it and not by w.
  return static_cast<const uint32_t*>(picture.pixels)[y * picture.pitch / 4 + x];
}

bool IsOpaque(const SDL_Surface& picture) {
  // The rasteriser may leave the outermost pixels a little short of solid.
  for (int y = 1; y < picture.h - 1; ++y) {
    for (int x = 1; x < picture.w - 1; ++x) {
      if (PixelAt(picture, x, y) < kAlphaBits) return false;
    }
  }
  // A picture without inner pixels passes the loops untested, so it is not taken for opaque.
  return picture.w > 2 && picture.h > 2;
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

Region Atlas::Add(SDL_Surface& picture) {
  const SurfacePtr argb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) throw Fatal(std::string("cannot convert a picture: ") + SDL_GetError());
  // AddToPage leaves opaque false, so a small picture gets its parts even when it is solid.
  Region region = std::max(argb->w, argb->h) > kLargestShared ? AddAlone(*argb) : AddToPage(*argb);
  if (!region.opaque) region.parts = PartsToDraw(*argb);
  return region;
}

void Atlas::Clear() { *this = Atlas(renderer_); }

SDL_Texture* Atlas::NewTexture(int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw Fatal(std::string("cannot create a texture: ") + SDL_GetError());
  textures_.emplace_back(texture);
  bytes_ += size_t{4} * width * height;
  return texture;
}

Region Atlas::AddAlone(const SDL_Surface& picture) {
  SDL_Texture* texture = NewTexture(picture.w, picture.h);
  SDL_UpdateTexture(texture, nullptr, picture.pixels, picture.pitch);
  return {texture, {{0, 0}, {1, 1}}, ToVec2(picture.w, picture.h), IsOpaque(picture)};
}

Region Atlas::AddToPage(const SDL_Surface& picture) {
  const int width = picture.w + 2;
  const int height = picture.h + 2;
  // Starts a new shelf below the tallest picture of the last. At 100 wide with margins, ten fit,
  // and the eleventh would reach 1100, past 1024.
  if (next_.x + width > kPageSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
  // The full page stays in textures_, so its regions remain valid. A slot is at most 202 high and
  // fits any empty page.
  if (!page_ || next_.y + height > kPageSide) {
    page_ = NewTexture(kPageSide, kPageSide);
    next_ = {};
    shelfHeight_ = 0;
  }

  // The margin repeats the edge, so that filtering never reads a neighbour.
  std::vector<uint32_t> padded;
  padded.reserve(width * height);
  for (int y = -1; y <= picture.h; ++y) {
    for (int x = -1; x <= picture.w; ++x) {
      // Clamping turns the positions just outside the picture into its nearest edge pixel.
      padded.push_back(
          PixelAt(picture, std::clamp(x, 0, picture.w - 1), std::clamp(y, 0, picture.h - 1)));
    }
  }
  const SDL_Rect slot{next_.x, next_.y, width, height};
  SDL_UpdateTexture(page_, &slot, padded.data(), width * 4);
  next_.x += width;
  shelfHeight_ = std::max(shelfHeight_, height);

  // Steps over the margin: a 30x20 picture in the first slot covers x from 1 to 31 and y from 1 to
  // 21, divided by 1024.
  const Vec2 corner = ToVec2(slot.x + 1, slot.y + 1);
  const Vec2 size = ToVec2(picture.w, picture.h);
  return {page_, {corner / kPageSide, (corner + size) / kPageSide}, size};
}

}  // namespace engine
