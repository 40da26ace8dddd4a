#pragma once

#include <SDL_ttf.h>

#include <array>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/render/sdl.h"

namespace engine {

// The text font, with a symbol font for the characters it lacks.
class Fonts {
 public:
  struct Glyph {
    // White; empty for a blank.
    SurfacePtr picture;
    // In pixels from the pen on the baseline to the picture's top left, y pointing up.
    Vec2 corner;
  };

  Fonts();

  // At size 1.
  float Advance(char32_t character, char32_t next);
  // With `outline` pixels, the band around the letter instead of the letter.
  Glyph Render(char32_t character, int size, int outline);

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };
  using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

  // Null for a character that takes no room.
  TTF_Font* FontFor(char32_t& character, int size, int outline);

  Library library_;
  std::array<FontPtr, 2> faces_;
  std::unordered_map<uint64_t, float> advances_;
};

}  // namespace engine
