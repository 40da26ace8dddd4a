/*
 * Writes plates as SVG elements and turns SVG elements into pixels through SDL_image. `PlateSvg`
 * stacks its shapes from back to front, as later elements cover earlier ones. SVG counts y
 * downwards while the box given to `Rasterise` counts it upwards, so a plate of height 60 fills
 * that box's y from 0 down to -60.
 */
#include "engine/render/vector_art.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/fatal.h"

namespace engine {

namespace {

std::string Paint(std::string_view what, Color color) {
  const auto channel = [](float value) { return std::lround(Clamp01(value) * 255); };
  return fmt::format(R"({0}="#{1:02X}{2:02X}{3:02X}" {0}-opacity="{4:.3f}")", what,
                     channel(color.r), channel(color.g), channel(color.b), color.a);
}

std::string RoundedRect(const Rect& area, float radius, const std::string& paint) {
  // The radius can arrive negative, when half the outline is wider than the plate's own rounding.
  return fmt::format(R"(<rect x="{:f}" y="{:f}" width="{:f}" height="{:f}" rx="{:f}" {}/>)",
                     area.min.x, area.min.y, area.Size().x, area.Size().y, std::max(radius, 0.f),
                     paint);
}

std::string Stroke(Color color, float width) {
  return fmt::format(R"(fill="none" stroke-linecap="round" stroke-width="{:f}" {})", width,
                     Paint("stroke", color));
}

// An arc that follows the top left corner, a little inside it.
std::string Gloss(const PlateStyle& style, float radius) {
  constexpr float kWidth = 3.5f;
  const float inner = std::max(radius - style.outline - 5, 4.f);
  // Unless `inner` was raised to 4, this is the centre of the corner's own rounding: radius 30 and
  // outline 4 give an inner radius of 21 and a centre at 30.
  const Vec2 centre = Vec2{1, 1} * (style.outline + 5 + inner);
  const bool tight = inner < 20;
  const Vec2 from = centre + Heading(tight ? 180 : 205) * inner;
  const Vec2 to = centre + Heading(tight ? 270 : 248) * inner;
  return fmt::format(R"(<path d="M{:f},{:f} A{:f},{:f} 0 0 1 {:f},{:f}" {}/>)", from.x, from.y,
                     inner, inner, to.x, to.y, Stroke(kWhite.WithAlpha(0.55f), kWidth));
}

}  // namespace

SurfacePtr Rasterise(std::string_view svg, const Rect& box, float scale) {
  constexpr float kLongestSide = 4096;
  const Vec2 size = box.Size();
  // Keeps the longer side within 4096 pixels: a box of 1000 by 500 at scale 8 is drawn at 4.096
  // instead.
  scale = std::min(scale, kLongestSide / std::max(size.x, size.y));
  // Whole pixels, at least one each way. The transform below uses the rounded size on each axis,
  // so the box fills the picture exactly, at the price of a slight stretch.
  const Vec2 pixels{std::max(std::round(size.x * scale), 1.f),
                    std::max(std::round(size.y * scale), 1.f)};
  const std::string document = fmt::format(
      R"svg(<svg width="{}" height="{}"><g transform="scale({:f},{:f}) translate({:f},{:f})">{}</g></svg>)svg",
      pixels.x, pixels.y, pixels.x / size.x, pixels.y / size.y, -box.min.x, box.max.y, svg);

  // The stream reads `document` in place, so the string has to live until loading is done. The
  // loader leaves the stream open; it is closed before the result is checked, so that a failure
  // does not leak it.
  SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SurfacePtr picture(IMG_LoadSVG_RW(source));
  SDL_RWclose(source);
  if (!picture) throw Fatal(std::string("cannot draw a picture: ") + SDL_GetError());
  return picture;
}

std::string PlateSvg(const PlateStyle& style, Vec2 size) {
  constexpr float kShadowOpacity = 0.3f;
  const float radius = std::min({style.radius, size.x / 2, size.y / 2});
  const Rect whole{{}, size};
  // A stroke is centred on its path, so the face is drawn in by half the outline to keep the
  // stroke within `size`.
  const Rect face = whole.Grown(-style.outline / 2);
  const float faceRadius = radius - style.outline / 2;
  std::string svg;
  if (style.shadow > 0) {
    // The shadow ends `shadow` units below `size`, so the box to rasterise must reach that much
    // further down to show it.
    const Vec2 drop{0, style.shadow};
    svg += RoundedRect({drop, size + drop}, radius,
                       Paint("fill", style.outlineColor.WithAlpha(kShadowOpacity)));
  }
  if (style.lip > 0) {
    svg += RoundedRect(face, faceRadius, Paint("fill", style.lipColor));
    // The extra half outline is the part of the face that the stroke covers, so exactly `lip`
    // stays visible. With height 60, outline 4 and lip 6, the top ends at 50 and the stroke begins
    // at 56.
    const Rect top{face.min, face.max - Vec2{0, style.lip + style.outline / 2}};
    svg += RoundedRect(top, faceRadius, Paint("fill", style.color));
  } else {
    svg += RoundedRect(face, faceRadius, Paint("fill", style.color));
  }
  if (style.gloss) svg += Gloss(style, radius);
  if (style.outline > 0) {
    svg += RoundedRect(face, faceRadius, Stroke(style.outlineColor, style.outline));
  }
  return svg;
}

}  // namespace engine
