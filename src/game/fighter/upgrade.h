#pragma once

#include "game/common/engine.h"

namespace game {

// What an upgrade level does to a fighter.
class Upgrade {
 public:
  // The last the shop sells. A higher stored level still counts in full offline.
  static constexpr int kMaxLevel = 10;
  // How long after the fighter's start it is applied.
  static constexpr float kDelay = 2;

  explicit Upgrade(int level);

  // The saved level of the fighter in use, never below zero. Empty, with a warning, when none is
  // in use.
  static std::optional<int> ActiveLevel(Game& game);

  // More health, a cheaper ultimate and a faster walk.
  void ApplyToBody(const Object& fighter) const;
  void ApplyToCooldowns(const Object& fighter) const;

 private:
  float major_;
  float minor_;
};

}  // namespace game
