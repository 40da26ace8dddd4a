#pragma once

#include <array>
#include <string_view>

namespace game {

struct RosterEntry {
  std::string_view name;
  // Starts the names of the fighter's hit objects.
  std::string_view word;
};

// A fighter's place here is its index everywhere, the save included: only ever add at the end.
inline constexpr std::array<RosterEntry, 21> kRoster{{
    {"Boran", "boran"},
    {"Firla", "firla"},
    {"Pirsa", "pirsa"},
    {"Haji Jambol", "haji jambol"},
    {"Kuswet", "kuswet"},
    {"Koh Lintuk", "koh lintuk"},
    {"Vesku", "vesku"},
    {"Sevra", "sevra"},
    {"Lempur", "lempur"},
    {"Gandri", "gandri"},
    {"Bunda Boran", "bunda boran"},
    {"Kang Morgil", "kang morgil"},
    {"Vakta", "vakta"},
    {"Ulpo", "ulpo"},
    {"Ayah Boran", "ayah boran"},
    {"Pak Tirup", "pak tirup"},
    {"Tasro", "tasro"},
    {"Buk Kerinti", "buk kerinti"},
    {"Gosli", "gosli"},
    {"Bang Sulor", "bang sulor"},
    {"Pak Holmer", "pak holmer"},
}};

inline constexpr int kRosterSize = kRoster.size();

}  // namespace game
