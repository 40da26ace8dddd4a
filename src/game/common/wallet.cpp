/*
 * Keeps each currency's balance under its own save key; a change reads the balance afresh and
 * writes back the result.
 */
#include "game/common/wallet.h"

#include "game/common/keys.h"

namespace game {

namespace {

const keys::Int& KeyOf(Currency currency) {
  switch (currency) {
    case Currency::Coin: return keys::kCoin;
    case Currency::Diamond: return keys::kDiamond;
    case Currency::DiamondMerah: return keys::kDiamondMerah;
    case Currency::PenjaraCoins: break;
  }
  return keys::kPenjaraCoins;
}

}  // namespace

// A negative number in the save reads as 0, which also keeps INT_MAX - balance in Credit from
// overflowing.
int Wallet::Balance(Currency currency) const { return std::max(KeyOf(currency).Read(prefs_), 0); }

void Wallet::Credit(Currency currency, int amount) {
  const int balance = Balance(currency);
  // Capping the amount, not the sum, avoids int overflow: at INT_MAX - 5, a credit of 10 adds 5.
  KeyOf(currency).Write(prefs_, balance + std::min(amount, INT_MAX - balance));
}

bool Wallet::Spend(Currency currency, int price) {
  const int balance = Balance(currency);
  if (balance < price) return false;
  KeyOf(currency).Write(prefs_, balance - price);
  return true;
}

}  // namespace game
