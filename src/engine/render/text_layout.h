#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/styles.h"

namespace engine {

struct Letter {
  char32_t character;
  float size;
  Color color;
  // The start of its baseline; set by `LayOutText`.
  Vec2 at;
};

// Reads the markup of rich text. A closing tag that nothing opened is dropped; anything else that
// is not a known tag is ordinary text.
std::vector<Letter> ToLetters(std::string_view text, const TextStyle& style);

// How far the pen moves from one character to the next (0 at the end), at size 1.
using Advance = std::function<float(char32_t character, char32_t next)>;

// Breaks, shrinks and aligns the letters in `area`. What does not fit even when small is cut off.
void LayOutText(std::vector<Letter>& letters, const TextStyle& style, const Rect& area,
                const Advance& advance);

}  // namespace engine
