#include "engine/render/picture_parts.h"

#include <algorithm>

namespace engine {

namespace {

// Pictures are looked at in bands of this many rows.
constexpr int kBand = 16;
// Filtering reads a pixel beyond the one sampled; a little more is kept for rounding.
constexpr int kMargin = 2;
// Narrower solid runs save less than the quads around them cost.
constexpr int kNarrowest = 48;
// Narrower clear gaps are drawn with what lies around them.
constexpr int kNarrowestGap = 24;
// A band whose runs move their edges no further than this joins the span above it.
constexpr int kJoin = 6;
// In pixels drawn: about what one more quad costs. Bands join while the clear pixels that joining
// draws cost less.
constexpr int kQuadCost = 1500;
// Smaller pictures are drawn whole.
constexpr int kSmallest = 96 * 96;

enum class Kind { kClear, kBlended, kSolid };

// Columns from `left` to `right` of a band or a span, all of one kind.
struct Run {
  int left;
  int right;
  Kind kind;
  int Width() const { return right - left; }
};

// Rows from `top` to `bottom`, cut across from side to side into runs of each kind.
struct Span {
  int top;
  int bottom;
  std::vector<Run> runs;
  // What its bands would draw apart.
  int exact;
};

uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
  return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

int Drawn(const std::vector<Run>& runs, int rows) {
  int pixels = 0;
  for (const Run& run : runs) pixels += run.kind == Kind::kClear ? 0 : run.Width() * rows;
  return pixels;
}

// The runs of one band: solid where every pixel that filtering may read is solid, clear where every
// one is clear, blended between. Runs too narrow to be worth a quad of their own are blended.
std::vector<Run> RunsOf(const SDL_Surface& picture, int top, int bottom) {
  const int w = picture.w;
  // What each column holds through the band and the rows that filtering reaches beyond it.
  std::vector<Kind> column(static_cast<size_t>(w));
  const int from = std::max(top - kMargin, 0);
  const int to = std::min(bottom + kMargin, picture.h);
  for (int x = 0; x < w; ++x) {
    bool clear = true;
    bool solid = true;
    for (int y = from; y < to && (clear || solid); ++y) {
      const uint8_t alpha = AlphaAt(picture, x, y);
      clear = clear && alpha == 0;
      solid = solid && alpha == 0xFF;
    }
    column[x] = clear ? Kind::kClear : solid ? Kind::kSolid : Kind::kBlended;
  }
  // And of the columns beside it, as far as filtering reaches.
  std::vector<Run> runs;
  for (int x = 0; x < w; ++x) {
    Kind kind = column[x];
    for (int dx = -kMargin; dx <= kMargin && kind != Kind::kBlended; ++dx) {
      if (column[std::clamp(x + dx, 0, w - 1)] != kind) kind = Kind::kBlended;
    }
    if (runs.empty() || runs.back().kind != kind) runs.push_back({x, x, kind});
    runs.back().right = x + 1;
  }
  std::vector<Run> kept;
  for (Run run : runs) {
    const bool narrow =
        (run.kind == Kind::kSolid && run.Width() < kNarrowest) ||
        (run.kind == Kind::kClear && run.Width() < kNarrowestGap && run.left > 0 && run.right < w);
    if (narrow) run.kind = Kind::kBlended;
    if (!kept.empty() && kept.back().kind == run.kind) {
      kept.back().right = run.right;
    } else {
      kept.push_back(run);
    }
  }
  return kept;
}

// Joins `band` to `span` when their runs match and that saves more than it costs: where runs meet,
// the blended one takes the columns between their edges.
bool Join(Span& span, const Span& band) {
  if (span.bottom != band.top || span.runs.size() != band.runs.size()) return false;
  std::vector<Run> joined = span.runs;
  for (size_t i = 0; i < joined.size(); ++i) {
    const Run& other = band.runs[i];
    if (joined[i].kind != other.kind) return false;
    if (std::abs(joined[i].left - other.left) > kJoin) return false;
    if (std::abs(joined[i].right - other.right) > kJoin) return false;
  }
  for (size_t i = 0; i + 1 < joined.size(); ++i) {
    const int a = span.runs[i].right;
    const int b = band.runs[i].right;
    const int edge = joined[i].kind == Kind::kBlended ? std::max(a, b) : std::min(a, b);
    joined[i].right = edge;
    joined[i + 1].left = edge;
  }
  const int rows = band.bottom - span.top;
  const int exact = span.exact + band.exact;
  if (Drawn(joined, rows) - exact > kQuadCost) return false;
  span.bottom = band.bottom;
  span.runs = std::move(joined);
  span.exact = exact;
  return true;
}

}  // namespace

std::vector<PicturePart> PartsToDraw(const SDL_Surface& picture) {
  if (picture.w * picture.h < kSmallest) return {};
  std::vector<Span> spans;
  for (int top = 0; top < picture.h; top += kBand) {
    const int bottom = std::min(top + kBand, picture.h);
    std::vector<Run> runs = RunsOf(picture, top, bottom);
    const int drawn = Drawn(runs, bottom - top);
    Span band{top, bottom, std::move(runs), drawn};
    if (spans.empty() || !Join(spans.back(), band)) spans.push_back(std::move(band));
  }

  std::vector<PicturePart> parts;
  int drawnPixels = 0;
  bool anySolid = false;
  const auto share = [&](int x, int y) {
    return Vec2{static_cast<float>(x) / static_cast<float>(picture.w),
                static_cast<float>(y) / static_cast<float>(picture.h)};
  };
  for (const Span& span : spans) {
    for (const Run& run : span.runs) {
      if (run.kind == Kind::kClear || run.Width() <= 0) continue;
      const bool solid = run.kind == Kind::kSolid;
      anySolid = anySolid || solid;
      parts.push_back({{share(run.left, span.top), share(run.right, span.bottom)}, solid});
      drawnPixels += run.Width() * (span.bottom - span.top);
    }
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
