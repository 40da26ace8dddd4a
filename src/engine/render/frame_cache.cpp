#include "engine/render/frame_cache.h"

#include <algorithm>

#include "engine/render/damage.h"

namespace engine {

namespace {

// The share of the screen from which on drawing it all straight costs less than a copy.
constexpr float kMostRedrawn = 0.6f;

void Fill(SDL_Renderer* renderer, Color color, const SDL_Rect* area) {
  const SDL_Color sdl = ToSdl(color);
  SDL_SetRenderDrawColor(renderer, sdl.r, sdl.g, sdl.b, 255);
  SDL_RenderSetClipRect(renderer, area);
  if (!area) {
    SDL_RenderClear(renderer);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, area);
}

SDL_Rect Mirrored(SDL_Rect area, int height) {
  area.y = height - area.y - area.h;
  return area;
}

}  // namespace

bool FrameCache::Draw(std::vector<Quad> quads, Color background) {
  const bool resized = Resize();
  const Rect screen{{0, 0}, {static_cast<float>(size_.x), static_cast<float>(size_.y)}};
  const bool comparable = comparable_ && !resized && background == background_;
  const std::vector<Rect> changed =
      comparable ? Damage(last_, quads, screen) : std::vector<Rect>{screen};
  float changedArea = 0;
  for (const Rect& area : changed) changedArea += AreaOf(area);

  last_ = std::move(quads);
  background_ = background;
  comparable_ = true;
  if (changedArea > kMostRedrawn * AreaOf(screen)) {
    DrawStraight(last_);
  } else if (!kept_) {
    DrawOnTexture(last_, {screen});
  } else if (!changed.empty()) {
    DrawOnTexture(last_, changed);
  } else {
    return false;
  }
  return true;
}

void FrameCache::Present() {
  if (kept_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopyEx(renderer_, texture_.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
  }
  SDL_RenderPresent(renderer_);
}

bool FrameCache::Read(const SDL_Rect* area, Uint32 format, void* pixels, int pitch) {
  if (!kept_) return SDL_RenderReadPixels(renderer_, area, format, pixels, pitch) == 0;
  const SDL_Rect whole{0, 0, size_.x, size_.y};
  const SDL_Rect mirrored = Mirrored(area ? *area : whole, size_.y);
  SDL_SetRenderTarget(renderer_, texture_.get());
  const bool read = SDL_RenderReadPixels(renderer_, &mirrored, format, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  auto* rows = static_cast<uint8_t*>(pixels);
  const size_t rowBytes = static_cast<size_t>(mirrored.w) * SDL_BYTESPERPIXEL(format);
  for (int top = 0, bottom = mirrored.h - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(rows + top * pitch, rows + top * pitch + rowBytes, rows + bottom * pitch);
  }
  return read;
}

void FrameCache::DrawStraight(const std::vector<Quad>& quads) {
  kept_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  Fill(renderer_, background_, nullptr);
  DrawQuads(renderer_, quads);
}

void FrameCache::DrawOnTexture(const std::vector<Quad>& quads, const std::vector<Rect>& areas) {
  if (!texture_) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     size_.x, size_.y));
    if (!texture_) return DrawStraight(quads);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    // Copied pixel for pixel, where filtering could only blur.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  }
  kept_ = true;
  SDL_SetRenderTarget(renderer_, texture_.get());
  // Upside down, as on the screen, where the rasteriser settles the pixels on an edge the same way.
  for (const Rect& area : areas) {
    const SDL_Rect within = ToSdl(area);
    const SDL_Rect mirrored = Mirrored(within, size_.y);
    Fill(renderer_, background_, &mirrored);
    DrawQuads(renderer_, quads, &within, size_.y);
  }
  SDL_SetRenderTarget(renderer_, nullptr);
}

bool FrameCache::Resize() {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (size.x == size_.x && size.y == size_.y) return false;
  size_ = size;
  texture_.reset();
  kept_ = false;
  return true;
}

}  // namespace engine
