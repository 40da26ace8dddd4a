#pragma once

#include "engine/storage/preferences.h"

namespace game {

enum class Currency { Coin, Diamond, DiamondMerah, PenjaraCoins };

// Every credit and spend goes through here, and works from the balance stored at that moment.
// Neither saves: the caller saves once, together with whatever was bought or earned.
class Wallet {
 public:
  explicit Wallet(engine::Preferences& prefs) : prefs_(prefs) {}

  // Never below zero.
  int Balance(Currency currency) const;
  // Stops at the largest int.
  void Credit(Currency currency, int amount);
  // False, and nothing changes, when the balance is too small.
  [[nodiscard]] bool Spend(Currency currency, int price);

 private:
  engine::Preferences& prefs_;
};

}  // namespace game
