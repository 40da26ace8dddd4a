/*
 * Turns an upgrade level into a larger factor for health and cooldowns and a smaller one for
 * ultimate cost and walking speed, then scales a fighter's components by them in place.
 * ActiveLevel reads the level from the save. Both Apply methods work on the current values, so a
 * second call on the same fighter compounds the first.
 */
#include "game/fighter/upgrade.h"

#include "game/common/keys.h"
#include "game/common/roster.h"
#include "game/fighter/fighter_move.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/health.h"
#include "game/skills/skill.h"

namespace game {

// Only a level below zero is left out: from -10 down, health and cooldowns would divide by zero.
Upgrade::Upgrade(int level) {
  const auto steps = static_cast<float>(std::max(level, 0));
  // Level 10 gives 2 here and 1.4 below: twice the health, half the cooldowns.
  major_ = 1 + 0.1f * steps;
  minor_ = 1 + 0.04f * steps;
}

std::optional<int> Upgrade::ActiveLevel(Game& game) {
  const int pilihanPlayer = keys::kKarakterAktif.Read(game.prefs());
  if (!IsIndexOf(kRoster, pilihanPlayer)) {
    game.log().Warning("Karakter tidak valid atau belum dipilih.");
    return std::nullopt;
  }
  return std::max(keys::UpgradeKarakter(pilihanPlayer).Read(game.prefs()), 0);
}

void Upgrade::ApplyToBody(const Object& fighter) const {
  auto& health = fighter.Get<Health>();
  health.jumlahDarah *= major_;
  health.jumlahMaxDarah *= major_;
  fighter.Get<FighterUltimate>().energyDiPerlukan /= minor_;
  fighter.Get<FighterMove>().speedWalk *= minor_;
}

void Upgrade::ApplyToCooldowns(const Object& fighter) const {
  fighter.ForEachComponent([this](Component& each) {
    // Halves go to the even neighbour.
    if (auto* skill = dynamic_cast<Skill*>(&each)) {
      // At level 5 a cd of 15 is divided by 1.5 and becomes 10.
      skill->cd = static_cast<int>(std::nearbyint(static_cast<float>(skill->cd) / major_));
    }
  });
}

}  // namespace game
