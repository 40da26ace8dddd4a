#include "engine/render/solid_parts.h"

namespace engine {

namespace {

// Pictures are looked at in bands of this many rows.
constexpr int kBand = 8;
// Filtering reads a pixel beyond the one sampled; a little more is kept clear for rounding.
constexpr int kMargin = 2;
// Narrower parts save less than the quads around them cost.
constexpr int kNarrowest = 48;
// A band whose part moves its edges no further than this joins the part above it.
constexpr int kJoin = 6;

struct Span {
  int top;
  int bottom;
  int left;
  int right;
};

bool Solid(const SDL_Surface& picture, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] >= 0xFF000000u;
}

// The longest run of columns that are solid through every row of the band.
std::pair<int, int> LongestRun(const SDL_Surface& picture, int top, int bottom) {
  std::pair<int, int> longest{0, 0};
  int start = 0;
  for (int x = 0; x <= picture.w; ++x) {
    bool solid = x < picture.w;
    for (int y = top; solid && y < bottom; ++y) solid = Solid(picture, x, y);
    if (solid) continue;
    if (x - start > longest.second - longest.first) longest = {start, x};
    start = x + 1;
  }
  return longest;
}

}  // namespace

std::vector<Rect> SolidParts(const SDL_Surface& picture) {
  std::vector<Span> spans;
  for (int top = 0; top + kBand <= picture.h; top += kBand) {
    const auto [left, right] = LongestRun(picture, top, top + kBand);
    if (right - left < kNarrowest + 2 * kMargin) continue;
    Span* last = spans.empty() ? nullptr : &spans.back();
    if (last && last->bottom == top && std::abs(last->left - left) <= kJoin &&
        std::abs(last->right - right) <= kJoin) {
      *last = {last->top, top + kBand, std::max(last->left, left), std::min(last->right, right)};
    } else {
      spans.push_back({top, top + kBand, left, right});
    }
  }
  std::vector<Rect> parts;
  const float width = static_cast<float>(picture.w);
  const float height = static_cast<float>(picture.h);
  for (const auto& [top, bottom, left, right] : spans) {
    if (bottom - top <= 2 * kMargin) continue;
    parts.push_back(
        {{static_cast<float>(left + kMargin) / width, static_cast<float>(top + kMargin) / height},
         {static_cast<float>(right - kMargin) / width,
          static_cast<float>(bottom - kMargin) / height}});
  }
  return parts;
}

std::vector<Quad> SplitAtSolidParts(const Quad& quad, const std::vector<Rect>& solid) {
  const Rect& area = quad.area;
  const Vec2 size = area.Size();
  // From shares of the picture, counted from the top, to the quad's own units.
  const auto x = [&](float share) { return area.min.x + share * size.x; };
  const auto y = [&](float share) { return area.max.y - share * size.y; };
  std::vector<Quad> solidParts;
  std::vector<Quad> around;
  const auto keep = [](std::vector<Quad>& into, Quad part) {
    if (!IsEmpty(part.area)) into.push_back(part);
  };
  float above = 0;
  for (const Rect& part : solid) {
    keep(around, quad.Cut({{area.min.x, y(part.min.y)}, {area.max.x, y(above)}}));
    const float top = y(part.min.y);
    const float bottom = y(part.max.y);
    keep(around, quad.Cut({{area.min.x, bottom}, {x(part.min.x), top}}));
    Quad middle = quad.Cut({{x(part.min.x), bottom}, {x(part.max.x), top}});
    middle.blended = false;
    keep(solidParts, middle);
    keep(around, quad.Cut({{x(part.max.x), bottom}, {area.max.x, top}}));
    above = part.max.y;
  }
  keep(around, quad.Cut({area.min, {area.max.x, y(above)}}));
  solidParts.insert(solidParts.end(), around.begin(), around.end());
  return solidParts;
}

}  // namespace engine
