#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game.h"

namespace game {

// As NameLength counts.
inline constexpr size_t kMaxHuruf = 16;

// In UTF-16 units, so most emoji count as two.
size_t NameLength(std::string_view name);
// C0, DEL and C1.
bool IsControl(char32_t letter);
// Unseen, yet they turn, join or hide the text around them, as U+202E, U+200B and U+FEFF do.
bool IsFormat(char32_t letter);
// Valid UTF-8, without control or format characters and without white space at either end. The
// form in which a name from outside is shown.
std::string TidyName(std::string_view name);

// The stored name, tidied and cut to length, for the player's own screen only. Never empty.
std::string OwnName(const engine::Preferences& prefs);
// The name for logs, boards and rooms: OwnName, or the default name in place of one that would give
// the developer code away.
std::string PublicName(engine::Game& game);

}  // namespace game
