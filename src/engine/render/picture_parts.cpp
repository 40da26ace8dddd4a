#include "engine/render/picture_parts.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// Pictures are looked at in bands of this many rows.
constexpr int kBand = 8;
// Filtering reads a pixel beyond the one sampled; a little more is kept for rounding.
constexpr int kMargin = 2;
// Narrower solid parts save less than the quads around them cost.
constexpr int kNarrowest = 48;
// A band whose solid part moves its edges no further than this joins the part above it.
constexpr int kJoin = 6;
// In pixels drawn: about what one more quad costs. Bands join while the clear pixels that joining
// draws cost less.
constexpr int kQuadCost = 1500;
// Smaller pictures are drawn whole.
constexpr int kSmallest = 96 * 96;

struct Run {
  int left;
  int right;
  int Width() const { return right - left; }
};

// Rows from `top` to `bottom`, of which the columns in `drawn` need drawing, and those in `solid`
// need no blending.
struct Span {
  int top;
  int bottom;
  Run drawn;
  std::optional<Run> solid;
  // What the bands would draw apart.
  int exact;
};

uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

// The columns that hold anything not clear in these rows, with the margin; none when all are clear.
std::optional<Run> NotClear(const SDL_Surface& picture, int top, int bottom) {
  int left = picture.w;
  int right = -1;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < left; ++x) {
      if (AlphaAt(picture, x, y) != 0) left = x;
    }
    for (int x = picture.w - 1; x > right; --x) {
      if (AlphaAt(picture, x, y) != 0) right = x;
    }
  }
  if (right < 0) return std::nullopt;
  return Run{std::max(left - kMargin, 0), std::min(right + 1 + kMargin, picture.w)};
}

// The longest run of columns that are solid through every row, less the margin at either end.
std::optional<Run> SolidRun(const SDL_Surface& picture, int top, int bottom) {
  Run longest{0, 0};
  int start = 0;
  for (int x = 0; x <= picture.w; ++x) {
    bool solid = x < picture.w;
    for (int y = top; solid && y < bottom; ++y) solid = AlphaAt(picture, x, y) == 0xFF;
    if (solid) continue;
    if (x - start > longest.Width()) longest = {start, x};
    start = x + 1;
  }
  if (longest.Width() < kNarrowest + 2 * kMargin) return std::nullopt;
  return Run{longest.left + kMargin, longest.right - kMargin};
}

bool Near(const Run& a, const Run& b) {
  return std::abs(a.left - b.left) <= kJoin && std::abs(a.right - b.right) <= kJoin;
}

// Joins `band` to `span` when that saves more than it costs.
bool Join(Span& span, const Span& band) {
  if (span.bottom != band.top || span.solid.has_value() != band.solid.has_value()) return false;
  if (span.solid && !Near(*span.solid, *band.solid)) return false;
  const Run drawn{std::min(span.drawn.left, band.drawn.left),
                  std::max(span.drawn.right, band.drawn.right)};
  const int exact = span.exact + band.exact;
  if (drawn.Width() * (band.bottom - span.top) - exact > kQuadCost) return false;
  span.bottom = band.bottom;
  span.drawn = drawn;
  if (span.solid) {
    span.solid = Run{std::max(span.solid->left, band.solid->left),
                     std::min(span.solid->right, band.solid->right)};
  }
  span.exact = exact;
  return true;
}

}  // namespace

std::vector<PicturePart> PartsToDraw(const SDL_Surface& picture) {
  if (picture.w * picture.h < kSmallest) return {};
  std::vector<Span> spans;
  for (int top = 0; top < picture.h; top += kBand) {
    const int bottom = std::min(top + kBand, picture.h);
    const auto drawn =
        NotClear(picture, std::max(top - kMargin, 0), std::min(bottom + kMargin, picture.h));
    if (!drawn) continue;
    const Span band{top, bottom, *drawn, SolidRun(picture, top, bottom),
                    drawn->Width() * (bottom - top)};
    if (spans.empty() || !Join(spans.back(), band)) spans.push_back(band);
  }

  std::vector<PicturePart> parts;
  int drawnPixels = 0;
  const auto add = [&](int left, int top, int right, int bottom, bool solid) {
    if (left >= right || top >= bottom) return;
    const auto share = [&](int x, int y) {
      return Vec2{static_cast<float>(x) / static_cast<float>(picture.w),
                  static_cast<float>(y) / static_cast<float>(picture.h)};
    };
    parts.push_back({{share(left, top), share(right, bottom)}, solid});
    drawnPixels += (right - left) * (bottom - top);
  };
  bool anySolid = false;
  for (const auto& [top, bottom, drawn, solid, exact] : spans) {
    // The solid rows keep clear of the rows above and below, which may not be solid.
    if (!solid || bottom - top <= 2 * kMargin) {
      add(drawn.left, top, drawn.right, bottom, false);
      continue;
    }
    anySolid = true;
    const int inTop = top + kMargin;
    const int inBottom = bottom - kMargin;
    add(drawn.left, top, drawn.right, inTop, false);
    add(drawn.left, inTop, solid->left, inBottom, false);
    add(solid->left, inTop, solid->right, inBottom, true);
    add(solid->right, inTop, drawn.right, inBottom, false);
    add(drawn.left, inBottom, drawn.right, bottom, false);
  }
  // Cut into parts only where that saves a good share of the picture's cost.
  const int whole = picture.w * picture.h;
  if (!anySolid && whole - drawnPixels < kQuadCost * static_cast<int>(parts.size())) return {};
  return parts;
}

std::vector<Quad> SplitIntoParts(const Quad& quad, const std::vector<PicturePart>& parts) {
  const Rect& area = quad.area;
  const Vec2 size = area.Size();
  // From shares of the picture, counted from the top, to the quad's own units.
  const auto x = [&](float share) { return area.min.x + share * size.x; };
  const auto y = [&](float share) { return area.max.y - share * size.y; };
  const bool seeThrough = quad.top.a < 1 || quad.bottom.a < 1;
  std::vector<Quad> solidParts;
  std::vector<Quad> others;
  for (const auto& [share, solid] : parts) {
    Quad part = quad.Cut({{x(share.min.x), y(share.max.y)}, {x(share.max.x), y(share.min.y)}});
    if (IsEmpty(part.area)) continue;
    part.blended = !solid || seeThrough;
    (part.blended ? others : solidParts).push_back(part);
  }
  solidParts.insert(solidParts.end(), others.begin(), others.end());
  return solidParts;
}

}  // namespace engine
