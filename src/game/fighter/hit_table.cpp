/*
 * Builds the tables that tell from a hit object's name alone how its victim reacts. Each
 * attacker's short string of letters is spread into one entry per harmful slot, with HitName
 * making the key, so a hit object counts only if its name matches to the letter. The tables are
 * built on first use and shared from then on.
 */
#include "game/fighter/hit_table.h"

#include <fmt/core.h>

#include "game/common/roster.h"

namespace game {

namespace {

// One letter for each slot, from the punch to skill 3: K flinches, M knocks back, - is harmless.
struct Reactions {
  std::string_view word;
  // Needs four letters, as MakeTable reads one at each slot's index.
  std::string_view slots;
};

constexpr std::array<Reactions, kRosterSize> kFighters{{
    {"boran", "KMKK"},       {"firla", "KMMK"},       {"pirsa", "KKMM"},
    {"haji jambol", "KMMM"}, {"kuswet", "KKKM"},      {"koh lintuk", "KKKM"},
    {"vesku", "KKKM"},       {"sevra", "KKKK"},       {"lempur", "KMMM"},
    {"gandri", "KKMM"},      {"bunda boran", "KMMK"}, {"kang morgil", "KMMK"},
    {"vakta", "KMKM"},       {"ulpo", "KKKM"},        {"ayah boran", "KMKM"},
    {"pak tirup", "KMKM"},   {"tasro", "KMMM"},       {"buk kerinti", "KMMM"},
    {"gosli", "KMMM"},       {"bang sulor", "KMMM"},  {"pak holmer", "KMMM"},
}};

constexpr std::array<Reactions, 7> kVillains{{
    {"borvik", "KKKM"},
    {"borvik2", "KKKM"},
    {"borvik3", "KMKK"},
    {"borvik4", "KK-M"},
    {"borvik5", "MK-K"},
    {"borvik6", "KK-M"},
    {"borvik7", "MM-M"},
}};

std::string Dmg(int tim) { return tim == kNoTeam ? "dmg" : fmt::format("dmg tim {}", tim); }

HitTable MakeTable(const auto& attackers, int tim, std::string ultimate, Reaction toUltimate) {
  HitTable table{{std::move(ultimate), toUltimate}};
  for (const auto& [word, letters] : attackers) {
    for (const Slot slot : kSlots) {
      const char letter = letters[IndexOf(slot)];
      // A harmless slot gets no entry: "MK-K" yields three names, and a touch by the missing one
      // is ignored by Health, damage included.
      if (letter == '-') continue;
      table[HitName(word, slot, tim)] = letter == 'M' ? Reaction::Mental : Reaction::KenaPukul;
    }
  }
  return table;
}

HitTable MakeFighterTable(int tim) {
  return MakeTable(kFighters, tim, UltimateHitName(tim), Reaction::KenaPukul);
}

}  // namespace

std::string HitName(std::string_view word, Slot slot, int tim) {
  // For "firla", S1 and team 1 this gives "firla dmg tim 1 s1"; without a team, "firla dmg s1".
  return fmt::format("{} {} {}", word, Dmg(tim), WordOf(slot));
}

std::string UltimateHitName(int tim) { return Dmg(tim) + " skill ultimate"; }

const HitTable& FighterHits(int tim) {
  // The team number is the index here, so the order matters, and `at` throws for a number beyond
  // 2.
  static const std::array kTables{MakeFighterTable(kNoTeam), MakeFighterTable(1),
                                  MakeFighterTable(2)};
  return kTables.at(tim);
}

const HitTable& VillainHits() {
  static const HitTable kTable =
      MakeTable(kVillains, kNoTeam, kVillainUltimateHitName, Reaction::Mental);
  return kTable;
}

}  // namespace game
