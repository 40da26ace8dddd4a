#include "engine/render/frame_cache.h"

#include <algorithm>
#include <optional>

#include "engine/render/damage.h"

namespace engine {

namespace {

// A frame is kept only after this many in a row that would have cost less put together, by this
// share at least, than drawn whole.
constexpr int kCalmFrames = 3;
constexpr float kCalm = 0.8f;
// In screens: a kept frame is drawn anew once putting frames together from it costs this much more
// than what changes in them.
constexpr float kGrown = 0.2f;

Rect Bounds(const std::vector<Rect>& areas) {
  Rect all{};
  for (const Rect& area : areas) all = IsEmpty(all) ? area : all.Union(area);
  return all;
}

size_t CommonStart(const std::vector<Quad>& a, const std::vector<Quad>& b) {
  size_t same = 0;
  while (same < a.size() && same < b.size() && SameQuad(a[same], b[same])) ++same;
  return same;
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
  const Rect changed = comparable ? Bounds(Damage(last_, quads, screen)) : screen;
  const size_t common = comparable ? CommonStart(last_, quads) : 0;
  last_ = std::move(quads);
  background_ = background;
  comparable_ = true;
  if (IsEmpty(changed)) return false;
  drawn_ = Uncovered(last_);

  // A copy of the screen around `hole`, and within it either what lay beneath the quads from
  // `beneath` on with those drawn over it, or everything drawn afresh.
  const auto composed = [&](const Rect& hole, std::optional<size_t> beneath) {
    const float around = AreaOf(screen) - AreaOf(hole);
    if (!beneath) return around + CostOf(drawn_, hole);
    return around + AreaOf(hole) + CostOf(Uncovered(std::span(last_).subspan(*beneath)), hole);
  };
  const float whole = CostOf(drawn_, screen);
  const float best = std::min(composed(changed, common), composed(changed, std::nullopt));
  calm_ = best < kCalm * whole ? calm_ + 1 : 0;
  if (kept_) {
    changed_ = IsEmpty(changed_) ? changed : changed_.Union(changed);
    // What lies beneath is of no more use once anything of it has changed.
    beneathKept_ = beneathKept_ && common >= beneathCount_;
    fromBeneath_ =
        beneathKept_ && composed(changed_, beneathCount_) <= composed(changed_, std::nullopt);
    const float cost =
        composed(changed_, fromBeneath_ ? std::optional(beneathCount_) : std::nullopt);
    // Kept afresh once what has changed since has grown well beyond what changes now.
    kept_ = cost < whole && (calm_ < kCalmFrames || cost < best + kGrown * AreaOf(screen));
  }
  if (!kept_ && calm_ >= kCalmFrames) Keep(common);
  kept_ ? Compose() : DrawStraight();
  return true;
}

void FrameCache::Present() {
  SDL_RenderPresent(renderer_);
  onScreen_ = false;
}

bool FrameCache::Read(const SDL_Rect* area, Uint32 format, void* pixels, int pitch) {
  if (!onScreen_) kept_ ? Compose() : DrawStraight();
  return SDL_RenderReadPixels(renderer_, area, format, pixels, pitch) == 0;
}

void FrameCache::DrawStraight() {
  SDL_SetRenderTarget(renderer_, nullptr);
  const SDL_Color sdl = ToSdl(background_);
  SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Clearing costs a screen's worth of pixels, so it is left out where solid quads fill the screen.
  if (!CoversScreen(drawn_, size_)) SDL_RenderClear(renderer_);
  DrawQuads(renderer_, drawn_);
  onScreen_ = true;
}

void FrameCache::Keep(size_t beneath) {
  DrawOn(beneath_, Uncovered(std::span(last_).first(beneath)));
  DrawOn(whole_, drawn_);
  beneathCount_ = beneath;
  changed_ = {};
  kept_ = whole_ && beneath_;
  beneathKept_ = fromBeneath_ = kept_;
}

// Copied back upside down.
void FrameCache::DrawOn(TexturePtr& texture, std::span<const Quad> quads) {
  if (!texture) texture = NewTarget(renderer_, size_);
  if (!texture) return;
  const SDL_Color sdl = ToSdl(background_);
  DrawUpsideDown(renderer_, texture.get(), size_, {sdl.r, sdl.g, sdl.b, 255}, quads);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void FrameCache::Compose() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const auto copy = [this](SDL_Texture* from, const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    const SDL_Rect source = Mirrored(area, size_.y);
    SDL_RenderCopyEx(renderer_, from, &source, &area, 0, nullptr, SDL_FLIP_VERTICAL);
  };
  if (IsEmpty(changed_)) {
    copy(whole_.get(), {0, 0, size_.x, size_.y});
  } else {
    // The whole picture around what changed, what lies beneath in it, and the rest drawn over.
    const SDL_Rect hole = ToSdl(changed_);
    copy(whole_.get(), {0, 0, size_.x, hole.y});
    copy(whole_.get(), {0, hole.y + hole.h, size_.x, size_.y - hole.y - hole.h});
    copy(whole_.get(), {0, hole.y, hole.x, hole.h});
    copy(whole_.get(), {hole.x + hole.w, hole.y, size_.x - hole.x - hole.w, hole.h});
    if (fromBeneath_) {
      // What lies beneath shows only where nothing solid is drawn over it.
      const Rect screen{{0, 0}, {static_cast<float>(size_.x), static_cast<float>(size_.y)}};
      std::vector<Quad> over{UpsideDown(beneath_.get(), size_, changed_, changed_.min, screen)};
      over.insert(over.end(), last_.begin() + static_cast<ptrdiff_t>(beneathCount_), last_.end());
      DrawQuads(renderer_, Uncovered(over), &hole);
    } else {
      const SDL_Color sdl = ToSdl(background_);
      SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, 255);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &hole);
      DrawQuads(renderer_, drawn_, &hole);
    }
  }
  onScreen_ = true;
}

bool FrameCache::Resize() {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  if (size.x == size_.x && size.y == size_.y) return false;
  size_ = size;
  whole_.reset();
  beneath_.reset();
  kept_ = false;
  return true;
}

}  // namespace engine
