/*
 * Converts text between UTF-8 and UTF-32; decoding copies each valid run whole and puts a
 * replacement character between runs.
 */
#include "engine/core/text.h"

#include <utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string decoded;
  for (auto next = text.begin(); next != text.end();) {
    const auto broken = utf8::find_invalid(next, text.end());
    utf8::utf8to32(next, broken, std::back_inserter(decoded));
    if (broken == text.end()) break;
    decoded += kReplacement;
    // Skips one byte only, so a cut-off sequence such as E2 82 gives two replacements.
    next = broken + 1;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
  return encoded;
}

}  // namespace engine
