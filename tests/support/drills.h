#pragma once

#include "game/fighter/attack_slot.h"
#include "support/playtest.h"

namespace support {

// How one attack is brought off by touch, against an enemy who stands to the right.
struct Drill {
  // Where the enemy must be, from the fighter.
  engine::Vec2 enemyAt{4.5f, 0};
  bool hurts = true;
  // The buttons to press, a second apart. A stick is pushed towards the enemy.
  std::vector<std::string> controls;

  // `step` lets that many seconds pass.
  void Perform(Playtest& play, const std::function<void(double)>& step) const;
};

Drill DrillFor(int karakter, game::Slot slot);

// The longest that any attack, or anything it leaves in the arena, lasts.
inline constexpr double kAftermath = 18;

// Names a test case after its fighter.
std::string FighterName(const testing::TestParamInfo<int>& info);

}  // namespace support
