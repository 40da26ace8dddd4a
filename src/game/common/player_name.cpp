#include "game/common/player_name.h"

#include "engine/core/text.h"
#include "game/common/keys.h"
#include "game/common/settings.h"

namespace game {

namespace {

size_t Utf16Units(char32_t letter) { return letter > 0xFFFF ? 2 : 1; }

bool IsControl(char32_t letter) { return letter < 0x20 || (letter >= 0x7F && letter < 0xA0); }

std::string Bounded(std::string_view name) {
  std::u32string kept;
  size_t length = 0;
  for (const char32_t letter : engine::DecodeUtf8(TidyName(name))) {
    length += Utf16Units(letter);
    if (length > kMaxHuruf) break;
    kept += letter;
  }
  return TidyName(engine::EncodeUtf8(kept));
}

}  // namespace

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
  std::erase_if(letters, IsControl);
  letters.erase(0, letters.find_first_not_of(kWhiteSpace));
  letters.erase(letters.find_last_not_of(kWhiteSpace) + 1);
  return engine::EncodeUtf8(letters);
}

std::string OwnName(const engine::Preferences& prefs) {
  const std::string name = Bounded(keys::kNamaPemain.Read(prefs));
  return name.empty() ? keys::kNamaPemain.fallback : name;
}

std::string PublicName(engine::Game& game) {
  const std::string name = OwnName(game.prefs());
  const bool isCode = name == Bounded(game.Use<Settings>().developerCode);
  return isCode ? keys::kNamaPemain.fallback : name;
}

}  // namespace game
