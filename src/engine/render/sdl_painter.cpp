/*
 * Turns the objects of a scene into a queue of quads and hands it over to be drawn. DrawFrame goes
 * through the staged objects in order; DrawStaged makes one of them current and lets its
 * components call back into Sprite, Plate, Text and the other shapes. These place themselves by
 * the current object's frame, clip and tint, so they only make sense during such a call. Pictures
 * are rasterised when first needed, put into the atlas and found again by key. A list row drawn
 * without a break may instead come from one kept picture.
 */
#include "engine/render/sdl_painter.h"

#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/picture_parts.h"
#include "engine/render/vector_art.h"
#include "engine/scene/game.h"

namespace engine {

namespace {

// At 1280 x 720; a larger window is allowed more in proportion.
constexpr float kPictureBudget = 64 << 20;

// In square canvas pixels: from here on, plain colour is cheaper than staying in the batch.
constexpr float kLargePlate = 20000;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::filesystem::path& artFolder)
    : renderer_(renderer), art_(artFolder), atlas_(renderer), rows_(renderer), frames_(renderer) {}

bool SdlPainter::DrawFrame(Game& game) {
  // Comes before anything is queued, as quads carry bare texture pointers, and it sets the canvas
  // scale that RasterScale divides by.
  ForgetPicturesIfStale(game);
  const Camera* camera = game.scene().Instance<Camera>();

  const std::vector<Staged> stage = Stage(game);
  std::map<const Object*, size_t> rowSizes;
  for (const Staged& each : stage) {
    if (each.row) ++rowSizes[each.row];
  }
  // Takes each unbroken run of one row's parts together. If a row has three parts and another
  // object comes after the second, the run is two of three and is drawn part by part.
  for (size_t first = 0; first < stage.size();) {
    const Staged& each = stage[first];
    size_t end = first + 1;
    while (each.row && end < stage.size() && stage[end].row == each.row) ++end;
    // A row is kept as one picture only when nothing of another comes between its parts.
    const bool whole = each.row == each.object && end - first == rowSizes[each.row];
    if (whole && DrawRow(std::span(stage).subspan(first, end - first))) {
      first = end;
      continue;
    }
    for (; first < end; ++first) DrawStaged(stage[first]);
  }
  rows_.EndFrame();
  // The exchange leaves the queue empty for the next frame.
  return frames_.Draw(std::exchange(queue_, {}), camera ? camera->background : kBlack);
}

// The drawing calls read `current_`, so it is set before any component runs. Two passes put what
// every component draws behind beneath what any of them draws in front.
void SdlPainter::DrawStaged(const Staged& each) {
  if (each.tint.a <= 0 || IsEmpty(each.clip)) return;
  current_ = each;
  each.object->ForEachComponent([this](const Component& it) { it.DrawBehind(*this); });
  each.object->ForEachComponent([this](const Component& it) { it.Draw(*this); });
}

// True when nothing of the row is left to draw. On false the caller draws the parts again the
// ordinary way, so a component may be asked to draw twice in one frame.
bool SdlPainter::DrawRow(std::span<const Staged> row) {
  // Where it stands, to the pixel; what lies between is part of its picture.
  const Vec2 at{std::floor(row.front().toScreen.origin.x),
                std::floor(row.front().toScreen.origin.y)};
  const Rect clip = row.front().clip;
  if (IsEmpty(clip)) return true;
  // Drawn as though the row stood there at the origin, and whole, however much of it is in view.
  constexpr float kFar = 1e6f;
  std::vector<Quad> own;
  // Components add to `queue_`, so the frame's own queue is set aside while the row's quads are
  // gathered. It has to be swapped back before either return below.
  std::swap(queue_, own);
  bool clippedApart = false;
  for (Staged each : row) {
    // Compared before the clip is replaced: one picture is shown under one clip, so a row whose
    // parts are clipped differently cannot use it.
    clippedApart |= each.clip.min != clip.min || each.clip.max != clip.max;
    // A row at 100.7 is drawn at 0.7, and after moving to 103.7 again at 0.7, so its quads compare
    // equal and the picture is kept.
    each.toScreen.origin -= at;
    each.clip = {{-kFar, -kFar}, {kFar, kFar}};
    DrawStaged(each);
  }
  std::swap(queue_, own);
  if (clippedApart) return false;
  const std::vector<Quad> picture = rows_.Show(row.front().row, own, at, clip);
  queue_.insert(queue_.end(), picture.begin(), picture.end());
  return !picture.empty();
}

// Everything goes at once when the canvas scale or the scene changes or the atlas outgrows its
// budget. At a scale of 1.5 the budget is 2.25 times 64 MiB, or 144 MiB; below 1 it stays at 64
// MiB.
void SdlPainter::ForgetPicturesIfStale(Game& game) {
  const float scale = CanvasScale(game.screenSize);
  const bool overBudget =
      static_cast<float>(atlas_.bytes()) > kPictureBudget * std::max(scale * scale, 1.f);
  if (scale == canvasScale_ && game.scene().name() == picturedScene_ && !overBudget) return;
  canvasScale_ = scale;
  picturedScene_ = game.scene().name();
  // These maps hold regions of the atlas, so they are emptied along with it. Any further cache of
  // regions has to be cleared here as well.
  sprites_.clear();
  plates_.clear();
  glyphs_.clear();
  pixels_.clear();
  atlas_.Clear();
  rows_.Clear();
  frames_.Forget();
  // What the scene before held goes back to the system, rather than waiting in the allocator.
  malloc_trim(0);
}

// Exact for what lies unscaled on a canvas; otherwise in half octaves, so that a zoom or a pulse
// reuses its pictures.
float SdlPainter::RasterScale(const Affine& toScreen) const {
  // The lower limit keeps the logarithm finite for something shrunk to nothing.
  const float shown = std::max({Length(toScreen.xAxis), Length(toScreen.yAxis), 1e-3f});
  // On a canvas scale of 1, a size of 1 gives the ceiling of -0.25, which is 0, and so exactly 1.
  // The quarter lets 1.05 stay at 1 too, slightly enlarged, while 1.2 goes up to 1.41.
  const float halfOctaves = std::ceil(2 * std::log2(shown / canvasScale_) - 0.25f);
  return canvasScale_ * std::exp2(halfOctaves / 2);
}

bool SdlPainter::InView(const Affine& toScreen, const Rect& area) const {
  return toScreen.Bounds(area).Overlaps(current_.clip);
}

void SdlPainter::Sprite(std::string_view sprite, const Affine& place, Color color,
                        std::optional<Rect> visible) {
  const Piece& piece = art_.Get(sprite);
  const Affine toScreen = current_.toScreen * place;
  if (color.a <= 0 || !InView(toScreen, piece.box)) return;
  const float scale = RasterScale(toScreen);
  // Keys sort by piece and then by scale, so this finds the smallest kept picture of the piece
  // that is large enough. When 1 is wanted, one at 1.41 will do, but one at 2 is passed over.
  auto found = sprites_.lower_bound({&piece, scale});
  // A picture one size up serves as well.
  if (found == sprites_.end() || found->first.first != &piece ||
      found->first.second > scale * 1.5f) {
    const Region region = atlas_.Add(*Rasterise(piece.svg, piece.box, scale));
    found = sprites_.emplace(std::pair(&piece, scale), region).first;
  }
  const Region& region = found->second;
  const Quad quad = QuadOf(region, toScreen, piece.box, color);
  // A part of a turned picture would meet the edges of those beside it midway, where pixels can
  // slip through.
  const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
  if (!quad.blended || region.parts.empty() || !upright) return Add(quad, visible);
  for (const Quad& part : SplitIntoParts(quad, region.parts)) Add(part, visible);
}

// Cuts a small picture of the plate into three by three slices. The corners keep their size and
// the middle row and column stretch, so plates of many sizes can share a picture.
void SdlPainter::Plate(const PlateStyle& style, const Rect& area, Color color,
                       std::optional<Rect> visible) {
  const Rect whole{area.min - Vec2{0, style.shadow}, area.max};
  if (IsEmpty(area) || !InView(current_.toScreen, whole)) return;
  if (style.radius == 0 && style.outline == 0 && style.lip == 0) {
    return Gradient(visible.value_or(area), style.color * color, style.color * color);
  }

  // Drawn just large enough to have its corners, and stretched between them.
  const float radius = std::min({style.radius, area.Size().x / 2, area.Size().y / 2});
  // The room a corner needs, with some to spare. Radius 12, outline 3, lip 4 and shadow 5 give 28,
  // so the picture is at most 60 wide, and a 300 x 40 plate is drawn as 60 x 40.
  const float corner = std::ceil(radius + style.outline + style.lip + style.shadow) + 4;
  const Vec2 size{std::min(area.Size().x, 2 * corner + 4), std::min(area.Size().y, 2 * corner + 4)};
  const Rect drawn{{0, -size.y - style.shadow}, {size.x, 0}};
  const float scale = RasterScale(current_.toScreen);
  // Naming every field means that a new one will not compile until it is dealt with here. Whatever
  // changes the picture belongs in the key below; `color` and the tint do not, as they are applied
  // to the quad.
  const auto& [fill, unusedRadius, outline, ink, lip, shade, shadow, gloss] = style;
  const auto [found, isNew] = plates_.try_emplace({fill.r,
                                                   fill.g,
                                                   fill.b,
                                                   fill.a,
                                                   ink.r,
                                                   ink.g,
                                                   ink.b,
                                                   ink.a,
                                                   shade.r,
                                                   shade.g,
                                                   shade.b,
                                                   shade.a,
                                                   radius,
                                                   outline,
                                                   lip,
                                                   shadow,
                                                   gloss ? 1.f : 0.f,
                                                   size.x,
                                                   size.y,
                                                   scale});
  if (isNew) found->second = atlas_.Add(*Rasterise(PlateSvg(style, size), drawn, scale));

  const auto cuts = [](const Rect& r, Vec2 margin) {
    return std::array{r.min, r.min + margin, r.max - margin, r.max};
  };
  // Stops a quarter unit short of the middle on each side, which leaves a slice half a unit wide
  // to stretch.
  const Vec2 margin = drawn.Size() / 2 - Vec2{0.25f, 0.25f};
  const auto from = cuts(drawn, margin);
  const auto to = cuts(whole, margin);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](const auto& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      // The cut picks the slice's uv from the drawn picture; only then is its area replaced by the
      // place it fills on the plate.
      Quad quad = QuadOf(found->second, current_.toScreen, drawn, color).Cut(slice(from));
      quad.area = slice(to);
      const Vec2 extent = quad.area.Size();
      if (row == 1 && column == 1 && fill.a == 0) continue;
      // A large solid middle needs no texture, and is unblended as long as its colour and tint are
      // opaque.
      if (row == 1 && column == 1 && fill.a == 1 && extent.x * extent.y > kLargePlate) {
        quad = QuadOf({.opaque = true}, current_.toScreen, quad.area, fill * color);
      }
      Add(quad, visible);
    }
  }
}

void SdlPainter::Text(std::string_view text, const TextStyle& style, const Rect& area, bool caret) {
  if (text.empty() && !caret) return;
  // The way to the screen turns y over, so the determinant is normally negative; a positive one
  // means x is mirrored as well.
  Affine toScreen = current_.toScreen;
  // Writing stays readable on something that faces left.
  if (toScreen.Determinant() > 0) toScreen.xAxis = -toScreen.xAxis;
  if (!IsEmpty(area) && !InView(toScreen, area)) return;

  std::vector<Letter> letters = ToLetters(text, style);
  // Added before the layout, so that it is placed like any other letter, even when the text is
  // empty.
  if (caret) letters.push_back({U'|', style.size, style.color});
  LayOutText(letters, style, area,
             [this](char32_t character, char32_t next) { return fonts_.Advance(character, next); });
  // All outlines come first, or one letter's outline would lie over the letter before it.
  if (style.outline > 0) {
    for (Letter letter : letters) {
      const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * letter.color.a);
      letter.at.y -= letter.size * style.outline / 4;
      DrawLetter(letter, toScreen, style.outline, ink);
    }
  }
  for (const Letter& letter : letters) DrawLetter(letter, toScreen, 0, letter.color);
}

void SdlPainter::DrawLetter(const Letter& letter, const Affine& toScreen, float outline,
                            Color color) {
  constexpr float kLargestSize = 400;
  // A letter of size 20 at a scale of 1.5 is rendered at 30 pixels; very small and very large ones
  // are held between 4 and 400 and scaled by the quad.
  const float wanted = std::clamp(letter.size * RasterScale(toScreen), 4.f, kLargestSize);
  const int size = static_cast<int>(std::lround(wanted));
  const int band = outline > 0 ? std::max(static_cast<int>(std::lround(wanted * outline)), 1) : 0;
  const auto [found, isNew] = glyphs_.try_emplace({letter.character, size, band});
  if (isNew) {
    const Fonts::Glyph glyph = fonts_.Render(letter.character, size, band);
    // A character without a picture keeps its empty entry, so it is not rendered again and the
    // test below skips it.
    if (glyph.picture) found->second = {atlas_.Add(*glyph.picture), glyph.corner};
  }
  const auto& [region, corner] = found->second;
  if (!region.texture) return;

  const float unit = letter.size / wanted;
  Affine place = toScreen * Affine::From(letter.at, 0, {unit, unit});
  // Level text on a canvas sits on whole pixel rows, which keeps it crisp.
  if (current_.onCanvas && place.xAxis.y == 0) place.origin.y = std::round(place.origin.y);
  const Rect area{corner - Vec2{0, region.pixels.y}, corner + Vec2{region.pixels.x, 0}};
  Add(QuadOf(region, place, area, color));
}

void SdlPainter::Pixels(const SharedPicture& picture, const Rect& area) {
  if (!InView(current_.toScreen, area)) return;
  const auto [found, isNew] = pixels_.try_emplace(picture);
  if (isNew) {
    // SDL asks for writable pixels, but only reads them.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture->rgba.data()), picture->width, picture->height, 32,
        picture->width * Picture::kChannels, SDL_PIXELFORMAT_RGBA32));
    // The surface only borrows the picture's bytes, so it must not be used beyond this block.
    found->second = atlas_.Add(*surface);
  }
  Add(QuadOf(found->second, current_.toScreen, area, kWhite));
}

void SdlPainter::Gradient(const Rect& area, Color top, Color bottom) {
  // QuadOf looks at the top colour and the tint, and `opaque` brings in the bottom one, so the
  // quad is unblended only when both ends are solid. The bottom is tinted here because QuadOf
  // gives both ends the top colour.
  Quad quad = QuadOf({.opaque = bottom.a == 1}, current_.toScreen, area, top);
  quad.bottom = bottom * current_.tint;
  Add(quad);
}

void SdlPainter::Segment(Vec2 from, Vec2 to, float width, Color color) {
  // The frame's x axis runs along the line: from 0, 0 to 30, 40 at width 4 the area is 50 long and
  // reaches 2 to either side.
  const Affine along = current_.toScreen * Affine::From(from, AngleOf(to - from));
  Add(QuadOf({}, along, {{0, -width / 2}, {Distance(from, to), width / 2}}, color));
}

Quad SdlPainter::QuadOf(const Region& region, const Affine& toScreen, const Rect& area,
                        Color color) const {
  const Color tinted = color * current_.tint;
  const bool blended = !region.opaque || tinted.a < 1;
  return {region.texture, blended, toScreen, area, region.uv, tinted, tinted, current_.clip};
}

// `visible` is in the same units as the quad's area, before the move to the screen. Cutting rather
// than shrinking the area keeps texture and colours in place.
void SdlPainter::Add(const Quad& quad, const std::optional<Rect>& visible) {
  const Rect shown = visible ? quad.area.Intersection(*visible) : quad.area;
  if (!IsEmpty(shown)) queue_.push_back(visible ? quad.Cut(shown) : quad);
}

}  // namespace engine
