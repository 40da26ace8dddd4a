/*
 * Prepares quads for SDL and sends them to it. Uncovered walks the list front to back, cuts away
 * what large unblended quads hide and hands the rest back in drawing order; CoversScreen tells
 * whether the unblended ones fill the screen. DrawQuads then turns neighbouring quads of like
 * state into one batch of triangles. Quad areas count y upwards and uv downwards, so each step
 * that cuts or places a quad has to turn one against the other.
 */
#include "engine/render/quad_queue.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

// In square pixels. Below these, the extra quads cost more than they save.
constexpr float kSmallestCover = 5000;
constexpr float kSmallestCut = 3000;

bool Same(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }
float AreaOf(const Rect& r) { return IsEmpty(r) ? 0 : r.Size().x * r.Size().y; }
bool IsUpright(const Affine& frame) { return frame.xAxis.y == 0 && frame.yAxis.x == 0; }
Rect ShownBounds(const Quad& quad) {
  return quad.toScreen.Bounds(quad.area).Intersection(quad.clip);
}

// These are the things Submit sets once for a whole batch. Frames, areas and colours may differ,
// as Append has already put them into the vertices; a new field that changes SDL's state has to be
// compared here too.
bool ShareBatch(const Quad& a, const Quad& b) {
  return a.texture == b.texture && a.blended == b.blended && a.premultiplied == b.premultiplied &&
         Same(a.clip, b.clip);
}

// The upper edge of the area, max.y, takes the upper edge of the uv, min.y. Mirroring happens
// after the move to the screen: at a height of 100, pixel row 30 lands on 70.
void Append(std::vector<SDL_Vertex>& batch, const Quad& quad, int mirrored) {
  const auto vertex = [&](Vec2 point, Color color, Vec2 texel) {
    const Vec2 pixel = quad.toScreen.Point(point);
    const float y = mirrored ? static_cast<float>(mirrored) - pixel.y : pixel.y;
    return SDL_Vertex{{pixel.x, y}, ToSdl(color), {texel.x, texel.y}};
  };
  const Rect& area = quad.area;
  const Rect& uv = quad.uv;
  const SDL_Vertex topLeft = vertex({area.min.x, area.max.y}, quad.top, uv.min);
  const SDL_Vertex topRight = vertex(area.max, quad.top, {uv.max.x, uv.min.y});
  const SDL_Vertex bottomLeft = vertex(area.min, quad.bottom, {uv.min.x, uv.max.y});
  const SDL_Vertex bottomRight = vertex({area.max.x, area.min.y}, quad.bottom, uv.max);
  batch.insert(batch.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

// `like` stands for the whole batch, whose quads agree in all that is read from it here. `within`
// is in unmirrored pixels, so it is applied before the clip is turned over: at a height of 100, a
// clip from 10 to 30 becomes 70 to 90.
void Submit(SDL_Renderer* renderer, const Quad& like, const std::vector<SDL_Vertex>& batch,
            const SDL_Rect* within, int mirrored) {
  SDL_Rect clip = ToSdl(like.clip);
  if (within && !SDL_IntersectRect(&clip, within, &clip)) return;
  if (mirrored) clip.y = mirrored - clip.y - clip.h;
  SDL_RenderSetClipRect(renderer, &clip);
  // The source is added as it is, since its colours already carry their opacity. Half-clear white,
  // held as 0.5, gives 0.5 over black; the ordinary blend would multiply again and give 0.25.
  static const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const SDL_BlendMode mode = !like.blended        ? SDL_BLENDMODE_NONE
                             : like.premultiplied ? kPremultiplied
                                                  : SDL_BLENDMODE_BLEND;
  if (like.texture) {
    SDL_SetTextureBlendMode(like.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, mode);
  }
  SDL_RenderGeometry(renderer, like.texture, batch.data(), static_cast<int>(batch.size()), nullptr,
                     0);
}

}  // namespace

// The corner is cut off towards zero and the size rounded up by itself. Submit clips by this and
// DrawnBounds measures by it, so a change in the rounding reaches both.
SDL_Rect ToSdl(const Rect& area) {
  return {static_cast<int>(area.min.x), static_cast<int>(area.min.y),
          static_cast<int>(std::ceil(area.Size().x)), static_cast<int>(std::ceil(area.Size().y))};
}

TexturePtr NewTarget(SDL_Renderer* renderer, SDL_Point size) {
  TexturePtr target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.x, size.y));
  if (target) {
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    // Filtering could only blur.
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
  }
  return target;
}

// The height goes on to DrawQuads as `mirrored`, so `size` has to be the target's own, or
// everything lands shifted.
void DrawUpsideDown(SDL_Renderer* renderer, SDL_Texture* target, SDL_Point size,
                    SDL_Color background, std::span<const Quad> quads) {
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderClear(renderer);
  DrawQuads(renderer, quads, nullptr, size.y);
}

// The frame turns y over and the area is negated to match, which leaves the part upright with its
// top at `corner`. For rows 20 to 60 of 100, the area runs from -60 to -20 and the uv from 0.8 at
// the top to 0.4 at the bottom.
Quad UpsideDown(SDL_Texture* target, SDL_Point size, const Rect& part, Vec2 corner,
                const Rect& clip) {
  const Vec2 pixels{static_cast<float>(size.x), static_cast<float>(size.y)};
  return {.texture = target,
          .blended = false,
          .toScreen = Affine{{1, 0}, {0, -1}, {corner.x - part.min.x, corner.y - part.min.y}},
          .area = {{part.min.x, -part.max.y}, {part.max.x, -part.min.y}},
          .uv = {{part.min.x / pixels.x, 1 - part.min.y / pixels.y},
                 {part.max.x / pixels.x, 1 - part.max.y / pixels.y}},
          .top = kWhite,
          .bottom = kWhite,
          .clip = clip};
}

SDL_Color ToSdl(Color color) {
  const auto channel = [](float value) { return static_cast<Uint8>(Clamp01(value) * 255 + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Shares are counted from the top left, as uv is. Keeping the upper half of an area from 0 to 10
// gives shares 0 to 0.5: the upper half of the uv, the same top colour and a bottom colour midway.
// The area must not be empty, as its size is divided by.
Quad Quad::Cut(const Rect& part) const {
  const auto share = [this](float x, float y) {
    return Vec2{(x - area.min.x) / area.Size().x, (area.max.y - y) / area.Size().y};
  };
  const Vec2 from = share(part.min.x, part.max.y);
  const Vec2 to = share(part.max.x, part.min.y);
  Quad cut = *this;
  cut.area = part;
  cut.uv = {uv.min + uv.Size() * from, uv.min + uv.Size() * to};
  cut.top = Mix(top, bottom, from.y);
  cut.bottom = Mix(top, bottom, to.y);
  return cut;
}

namespace {

// Holds the covers met so far, each in front of the quad now being tested. The quads kept are
// pieces that still need drawing.
class Culler {
 public:
  void KeepUncovered(const Quad& quad) {
    const Rect shown = ShownBounds(quad);
    if (IsEmpty(shown)) return;
    // The cover that hides most of it cuts it first, so that where it is cut does not hang on small
    // covers in front of it, which may move while it stays.
    std::optional<Rect> widest;
    float most = 0;
    for (const Rect& cover : covers_) {
      const Rect hidden = shown.Intersection(cover);
      // One cover hides all that would show, so the quad goes, turned or not.
      if (Same(hidden, shown)) return;
      if (AreaOf(hidden) > most) {
        most = AreaOf(hidden);
        widest = cover;
      }
    }
    // A turned quad is kept whole, since its bounds on the screen are not its shape and the hole
    // could not be cut along its sides.
    if (!widest || most < kSmallestCut || !IsUpright(quad.toScreen)) {
      uncovered_.push_back(quad);
      return;
    }
    const Rect& whole = quad.area;
    // Back in the quad's own units, where the four strips round the hole are cut. A 200 x 200 quad
    // with a 100 x 100 cover in its middle leaves two strips of 200 x 50 and two of 50 x 100. Each
    // is tested again, as another cover may hide part of it.
    const Rect hole = quad.toScreen.Inverse().Bounds(*widest).Intersection(whole);
    for (const Rect& around :
         {Rect{whole.min, {whole.max.x, hole.min.y}}, Rect{{whole.min.x, hole.max.y}, whole.max},
          Rect{{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
          Rect{{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}}) {
      if (!IsEmpty(around)) KeepUncovered(quad.Cut(around));
    }
  }

  void NoteIfCover(const Quad& quad) {
    if (quad.blended || !IsUpright(quad.toScreen)) return;
    // On whole pixels, where no cut can leave a seam.
    const auto [min, max] = ShownBounds(quad);
    // Rounded inwards, so that a pixel covered only in part still gets what lies behind it: 10.4
    // to 99.8 counts as 11 to 99.
    const Rect cover{{std::ceil(min.x), std::ceil(min.y)}, {std::floor(max.x), std::floor(max.y)}};
    if (AreaOf(cover) >= kSmallestCover) covers_.push_back(cover);
  }

  // Front to back.
  std::vector<Quad> uncovered_;
  std::vector<Rect> covers_;
};

}  // namespace

std::vector<Quad> Uncovered(std::span<const Quad> quads) {
  Culler culler;
  for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
    // Tested before it is noted as a cover, or an unblended quad would be hidden by itself.
    culler.KeepUncovered(*quad);
    culler.NoteIfCover(*quad);
  }
  return {culler.uncovered_.rbegin(), culler.uncovered_.rend()};
}

namespace {

// Whether a pixel's centre lies from `from` to `to`, or so near that the rasteriser's rounding of
// the edges around them might leave it undrawn.
bool HoldsACentre(float from, float to) {
  constexpr float kRounding = 1.f / 256;
  // From 0.6 to 1.4 there is no centre, as 0.5 and 1.5 both lie outside; from 0 to 0.5 there is
  // one, on the edge.
  return std::floor(to + kRounding - 0.5f) >= std::ceil(from - kRounding - 0.5f);
}

// Within the clip on whole pixels, as it is drawn.
Rect DrawnBounds(const Quad& quad) {
  const SDL_Rect clip = ToSdl(quad.clip);
  return quad.toScreen.Bounds(quad.area).Intersection(
      {{static_cast<float>(clip.x), static_cast<float>(clip.y)},
       {static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)}});
}

}  // namespace

bool CoversScreen(std::span<const Quad> quads, SDL_Point size) {
  const Vec2 screen{static_cast<float>(size.x), static_cast<float>(size.y)};
  std::vector<Rect> solid;
  float area = 0;
  for (const Quad& quad : quads) {
    if (quad.blended || !IsUpright(quad.toScreen)) continue;
    const Rect shown = DrawnBounds(quad).Intersection({{0, 0}, screen});
    if (IsEmpty(shown)) continue;
    solid.push_back(shown);
    area += AreaOf(shown);
  }
  // Overlaps are counted twice, so too small a sum settles it, while a large enough one proves
  // nothing yet.
  if (area < screen.x * screen.y) return false;
  // Strip by strip between the edges of the solid quads, each must be spanned from side to side.
  std::vector<float> edges{0, screen.y};
  for (const Rect& each : solid) edges.insert(edges.end(), {each.min.y, each.max.y});
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<float, float>> across;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (!HoldsACentre(edges[i], edges[i + 1])) continue;
    across.clear();
    for (const Rect& each : solid) {
      // No solid quad starts or ends inside a strip, so each either spans its full height or
      // misses it.
      if (each.min.y <= edges[i] && each.max.y >= edges[i + 1]) {
        across.emplace_back(each.min.x, each.max.x);
      }
    }
    std::ranges::sort(across);
    float reach = 0;
    for (const auto& [from, to] : across) {
      // With spans sorted by their left edge, a gap before the next one cannot be filled by a
      // later one. On a width of 100, 0 to 40 and 50 to 100 stop at 40, and the test below then
      // fails.
      if (HoldsACentre(reach, from)) break;
      reach = std::max(reach, to);
    }
    if (HoldsACentre(reach, screen.x)) return false;
  }
  return true;
}

void DrawQuads(SDL_Renderer* renderer, std::span<const Quad> quads, const SDL_Rect* within,
               int mirrored) {
  const auto shows = [within](const Quad& quad) {
    if (!within) return true;
    // Grown by a pixel so that rounding to whole pixels does not skip a quad that just touches
    // `within`.
    const SDL_Rect shown = ToSdl(ShownBounds(quad).Grown(1));
    return static_cast<bool>(SDL_HasIntersection(&shown, within));
  };
  std::vector<SDL_Vertex> batch;
  const Quad* last = nullptr;
  for (const Quad& quad : quads) {
    if (!shows(quad)) continue;
    // Only neighbours are joined, which keeps the drawing order; quads skipped above do not break
    // a batch.
    if (last && !ShareBatch(*last, quad)) {
      Submit(renderer, *last, batch, within, mirrored);
      batch.clear();
    }
    Append(batch, quad, mirrored);
    last = &quad;
  }
  if (last) Submit(renderer, *last, batch, within, mirrored);
}

}  // namespace engine
