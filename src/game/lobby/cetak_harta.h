/*
 * Copies the three balances from the save into their labels at the end of every frame, so code
 * that changes a balance need not tell the display.
 */
#pragma once

#include "game/common/engine.h"
#include "game/common/wallet.h"

namespace game {

// Keeps the balances on show.
class CetakHarta : public Component {
 public:
  // All three labels must be set, as they are used without a check.
  Ref<Label> coin;
  Ref<Label> diamond;
  Ref<Label> diamondMerah;

  void OnFrameEnd(float) override {
    const Wallet wallet(prefs());
    coin->text = std::to_string(wallet.Balance(Currency::Coin));
    diamond->text = std::to_string(wallet.Balance(Currency::Diamond));
    diamondMerah->text = std::to_string(wallet.Balance(Currency::DiamondMerah));
  }
};

}  // namespace game
