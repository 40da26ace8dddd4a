#pragma once

#include <array>
#include <string_view>

#include "game/common/layers.h"

// The two teams of a room, numbered 1 and 2.
namespace game {

inline constexpr std::array kTeams{1, 2};
inline constexpr int kMostSlotsPerTeam = 2;

constexpr int OtherTeam(int tim) { return 3 - tim; }

// The team's word on the wire, and the tag of its fighters.
constexpr const char* TeamTag(int tim) { return tim == 1 ? tags::kTim1 : tags::kTim2; }
constexpr int TeamOf(std::string_view tag) { return tag == tags::kTim1 ? 1 : 2; }

}  // namespace game
