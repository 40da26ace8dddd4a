#pragma once

#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "game/fighter/attack_slot.h"

namespace game {

enum class Reaction { KenaPukul, Mental };

// A blow is known by the exact name of its hit object; any other name does nothing.
using HitTable = engine::NameMap<Reaction>;

// `tim` is the attacker's team in an online match, and 0 offline.
inline constexpr int kNoTeam = 0;

// "boran dmg s1", or "boran dmg tim 1 s1".
std::string HitName(std::string_view word, Slot slot, int tim = kNoTeam);
std::string UltimateHitName(int tim = kNoTeam);
inline constexpr const char* kVillainUltimateHitName = "enemy dmg skill ultimate";

// What the 21 fighters of that team can land.
const HitTable& FighterHits(int tim = kNoTeam);
const HitTable& VillainHits();

}  // namespace game
