#include "engine/render/row_pictures.h"

#include <algorithm>

#include "engine/render/damage.h"
#include "engine/render/picture_parts.h"

namespace engine {

namespace {

// Frames out of sight after which a row's picture goes.
constexpr int kForgottenAfter = 120;
// The most that the pictures may hold together, in bytes, and a single one, in pixels.
constexpr size_t kMostBytes = 12 << 20;
constexpr int kLargest = 2048 * 1024;
// Rows that draw less over one another than this share of their area are drawn as they are.
constexpr float kLeastOverdraw = 1.05f;

bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
  return std::ranges::equal(a, b, SameQuad);
}

Rect ShownBounds(const Quad& quad) {
  return quad.toScreen.Bounds(quad.area).Intersection(quad.clip);
}

// The quad, moved by whole pixels.
Quad Moved(Quad quad, Vec2 by) {
  quad.toScreen.origin += by;
  quad.clip = {quad.clip.min + by, quad.clip.max + by};
  return quad;
}

}  // namespace

std::vector<Quad> RowPictures::Show(const Object* row, const std::vector<Quad>& quads, Vec2 at,
                                    const Rect& clip) {
  Row& kept = rows_[row];
  kept.lastShown = frame_;
  if (!kept.picture || !SameQuads(kept.quads, quads)) {
    kept.steady = !kept.quads.empty() && SameQuads(kept.quads, quads);
    if (!kept.steady) {
      kept.quads = quads;
      kept.picture.reset();
      kept.plain = false;
      return {};
    }
    if (kept.plain || !Draw(kept)) return {};
  }
  return QuadsOf(kept, at, clip);
}

void RowPictures::EndFrame() {
  ++frame_;
  std::erase_if(rows_, [this](const auto& entry) {
    return frame_ - entry.second.lastShown > kForgottenAfter;
  });
  while (Bytes() > kMostBytes) {
    auto oldest = std::ranges::min_element(rows_, {}, [](const auto& entry) {
      return entry.second.picture ? entry.second.lastShown : INT32_MAX;
    });
    oldest->second.picture.reset();
  }
}

size_t RowPictures::Bytes() const {
  size_t bytes = 0;
  for (const auto& [object, row] : rows_) {
    if (row.picture) bytes += size_t{4} * row.bounds.w * row.bounds.h;
  }
  return bytes;
}

bool RowPictures::Draw(Row& row) {
  Rect all{};
  for (const Quad& quad : row.quads) {
    const Rect shown = ShownBounds(quad);
    if (!IsEmpty(shown)) all = IsEmpty(all) ? shown : all.Union(shown);
  }
  const SDL_Rect bounds{static_cast<int>(std::floor(all.min.x)),
                        static_cast<int>(std::floor(all.min.y)),
                        static_cast<int>(std::ceil(all.max.x) - std::floor(all.min.x)),
                        static_cast<int>(std::ceil(all.max.y) - std::floor(all.min.y))};
  const Rect area{
      {static_cast<float>(bounds.x), static_cast<float>(bounds.y)},
      {static_cast<float>(bounds.x + bounds.w), static_cast<float>(bounds.y + bounds.h)}};
  if (IsEmpty(all) || bounds.w * bounds.h > kLargest ||
      CostOf(Uncovered(row.quads), area) < kLeastOverdraw * AreaOf(area)) {
    row.plain = true;
    return false;
  }

  row.picture = NewTarget(renderer_, {bounds.w, bounds.h});
  if (!row.picture) return false;
  row.bounds = bounds;

  // Drawn over clear pixels, what is blended leaves its colours multiplied by its opacity.
  const Vec2 corner = area.min;
  std::vector<Quad> placed;
  for (const Quad& quad : row.quads) placed.push_back(Moved(quad, -corner));
  DrawUpsideDown(renderer_, row.picture.get(), {bounds.w, bounds.h}, {0, 0, 0, 0},
                 Uncovered(placed));

  // What of it is solid or clear, from the picture itself: a row is mostly drawn blended, however
  // solid it ends up.
  const SurfacePtr pixels(
      SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (pixels && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                     pixels->pitch) == 0) {
    // Read as it lies, upside down.
    auto* rows = static_cast<uint8_t*>(pixels->pixels);
    for (int top = 0, bottom = bounds.h - 1; top < bottom; ++top, --bottom) {
      std::swap_ranges(rows + top * pixels->pitch, rows + (top + 1) * pixels->pitch,
                       rows + bottom * pixels->pitch);
    }
    row.parts = PartsToDraw(*pixels);
  } else {
    row.parts.clear();
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  return true;
}

std::vector<Quad> RowPictures::QuadsOf(const Row& row, Vec2 at, const Rect& clip) const {
  const Vec2 size{static_cast<float>(row.bounds.w), static_cast<float>(row.bounds.h)};
  const Vec2 corner = at + Vec2{static_cast<float>(row.bounds.x), static_cast<float>(row.bounds.y)};
  Quad whole =
      UpsideDown(row.picture.get(), {row.bounds.w, row.bounds.h}, {{0, 0}, size}, corner, clip);
  whole.blended = whole.premultiplied = true;
  if (row.parts.empty()) return {whole};
  return SplitIntoParts(whole, row.parts);
}

}  // namespace engine
