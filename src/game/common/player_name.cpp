/*
 * Turns a stored name into one that can be shown: decoded, stripped of unseen characters, trimmed,
 * and cut to a length in UTF-16 units. PublicName builds on OwnName and adds the check against the
 * developer code.
 */
#include "game/common/player_name.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "game/common/keys.h"
#include "game/common/settings.h"

namespace game {

namespace {

// Letters above U+FFFF take a surrogate pair: U+1F600 counts 2, U+0041 counts 1.
size_t Utf16Units(char32_t letter) { return letter > 0xFFFF ? 2 : 1; }

std::string Bounded(std::string_view name) {
  std::u32string kept;
  size_t length = 0;
  for (const char32_t letter : engine::DecodeUtf8(TidyName(name))) {
    length += Utf16Units(letter);
    // A letter is kept whole or not at all: after 15 units, one of 2 units makes 17, so the name
    // ends at 15.
    if (length > kMaxHuruf) break;
    kept += letter;
  }
  // The cut can leave white space at the new end, so the name is tidied again.
  return TidyName(engine::EncodeUtf8(kept));
}

}  // namespace

bool IsControl(char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter < 0xA0); }

bool IsFormat(char32_t letter) {
  constexpr std::pair<char32_t, char32_t> kFormats[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},   {0xFEFF, 0xFEFF},
      {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
      {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
  };
  return std::ranges::any_of(kFormats, [letter](const auto& range) {
    return letter >= range.first && letter <= range.second;
  });
}

size_t NameLength(std::string_view name) {
  size_t length = 0;
  for (const char32_t letter : engine::DecodeUtf8(name)) length += Utf16Units(letter);
  return length;
}

std::string TidyName(std::string_view name) {
  constexpr std::u32string_view kWhiteSpace =
      U" \u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
      U"\u2028\u2029\u202F\u205F\u3000";
  std::u32string letters = engine::DecodeUtf8(name);
  // These go first, since one at an end would shield the white space behind it from trimming.
  std::erase_if(letters, [](char32_t letter) { return IsControl(letter) || IsFormat(letter); });
  letters.erase(0, letters.find_first_not_of(kWhiteSpace));
  // When nothing is left, npos + 1 wraps to 0, a valid place to erase from even in an empty
  // string.
  letters.erase(letters.find_last_not_of(kWhiteSpace) + 1);
  return engine::EncodeUtf8(letters);
}

std::string OwnName(const engine::Preferences& prefs) {
  const std::string name = Bounded(keys::kNamaPemain.Read(prefs));
  return name.empty() ? keys::kNamaPemain.fallback : name;
}

std::string PublicName(engine::Game& game) {
  const std::string name = OwnName(game.prefs());
  // Both sides are bounded alike, so a code over the limit still matches a name that was cut.
  const bool isCode = name == Bounded(game.Use<Settings>().developerCode);
  return isCode ? keys::kNamaPemain.fallback : name;
}

}  // namespace game
