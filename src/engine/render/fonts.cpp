/*
 * Picks a font for each character, measures how far it moves the pen, and renders it as a closely
 * cropped white picture. Measuring and rendering share the two open fonts, so size and outline are
 * set anew each time.
 */
#include "engine/render/fonts.h"

#include <string>

#include "engine/core/fatal.h"

namespace engine {

namespace {

// Metrics come in whole pixels, so measuring large keeps rounding small: an advance of 300 becomes
// 300 / 512, about 0.586.
constexpr int kMeasuringSize = 512;

// Controls, joiners and variation selectors.
bool IsInvisible(char32_t c) {
  return c < U' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFEFF);
}

// The rectangle that holds all the ink of an ARGB picture, with a clear pixel around it.
SDL_Rect InkOf(const SDL_Surface& picture) {
  SDL_Rect ink{};
  for (int y = 0; y < picture.h; ++y) {
    const auto* row = static_cast<const uint32_t*>(picture.pixels) + y * picture.pitch / 4;
    for (int x = 0; x < picture.w; ++x) {
      // For ink in the first row or column this starts at -1, outside the picture.
      const SDL_Rect around{x - 1, y - 1, 3, 3};
      if (row[x] >> 24) SDL_UnionRect(&ink, &around, &ink);
    }
  }
  return ink;
}

}  // namespace

Fonts::Fonts() {
  const std::array<const char*, 2> files{TEXT_FONT, SYMBOL_FONT};
  for (size_t i = 0; i < files.size(); ++i) {
    faces_[i].reset(TTF_OpenFont(files[i], kMeasuringSize));
    if (!faces_[i]) throw Fatal(std::string("missing asset: the font ") + files[i]);
    // Unhinted shapes scale evenly, so an advance measured at one size serves for others.
    TTF_SetFontHinting(faces_[i].get(), TTF_HINTING_NONE);
  }
}

TTF_Font* Fonts::FontFor(char32_t& character, int size, int outline) {
  if (IsInvisible(character)) return nullptr;
  const auto provides = [&](const FontPtr& face) {
    return TTF_GlyphIsProvided32(face.get(), character);
  };
  const auto found = std::ranges::find_if(faces_, provides);
  // Changes the caller's character too, so that it measures or draws the question mark.
  if (found == faces_.end()) character = U'?';
  TTF_Font* font = (found == faces_.end() ? faces_.front() : *found).get();
  TTF_SetFontSize(font, size);
  TTF_SetFontOutline(font, outline);
  return font;
}

float Fonts::Advance(char32_t character, char32_t next) {
  // The key holds `character` in the upper 32 bits and `next` in the lower. A new entry starts at
  // 0, which stays for invisible characters.
  const auto [known, isNew] = advances_.try_emplace(uint64_t{character} << 32 | next);
  if (TTF_Font* font = isNew ? FontFor(character, kMeasuringSize, 0) : nullptr) {
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    if (next) advance += TTF_GetFontKerningSizeGlyphs32(font, character, next);
    known->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return known->second;
}

Fonts::Glyph Fonts::Render(char32_t character, int size, int outline) {
  TTF_Font* font = FontFor(character, size, 0);
  if (!font) return {};
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  const int ascent = std::max(TTF_FontAscent(font), top);
  TTF_SetFontOutline(font, outline);
  const SurfacePtr whole(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
  const SDL_Rect ink = whole ? InkOf(*whole) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {};

  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888));
  // Clear but white, so that filtering at the edges does not mix in black.
  SDL_FillRect(picture.get(), nullptr, 0x00FFFFFF);
  // Copies alpha as it is rather than blending it.
  SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
  SDL_Rect target{-ink.x, -ink.y};
  SDL_BlitSurface(whole.get(), nullptr, picture.get(), &target);
  // With left 2, outline 3 and ink.x 4, x is 0 - 3 + 4 = 1; with ascent 40 and ink.y 10, y is 40 +
  // 3 - 10 = 33.
  return {std::move(picture),
          {static_cast<float>(std::min(left, 0) - outline + ink.x),
           static_cast<float>(ascent + outline - ink.y)}};
}

}  // namespace engine
