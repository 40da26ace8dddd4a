/*
 * Holds the payment, saving and labelling steps that the shops share. The functions work on the
 * preferences and speaker of the component passed in and keep no state of their own.
 */
#include "game/lobby/shops/shop.h"

namespace game {

bool Pay(Component& shop, Currency currency, int price) {
  const bool paid = Wallet(shop.prefs()).Spend(currency, price);
  shop.game().speaker().Play(paid ? "sfx/buy" : "sfx/deny");
  return paid;
}

bool BuyForDiamonds(Component& shop, int price, const keys::Int& owned, MessagePanel& panel,
                    std::string success) {
  const bool paid = Pay(shop, Currency::Diamond, price);
  // Ownership is written only after the payment succeeds, and one save then covers both, so the
  // price is not stored without the item.
  if (paid) {
    owned.Write(shop.prefs(), 1);
    shop.prefs().Save();
  }
  panel.ShowFor(kShopMessageSeconds, paid ? std::move(success) : "Diamond tidak cukup!");
  return paid;
}

void PutInUse(Component& shop, const keys::Int& inUse, int index) {
  inUse.Write(shop.prefs(), index);
  shop.prefs().Save();
  shop.game().speaker().Play("sfx/pickup");
}

// The label must have at least one child, as front() on an empty list is undefined. The same holds
// for ShowStatus.
void ShowPrice(Label& label, std::string price) {
  label.text = std::move(price);
  label.object().Children().front()->SetActive(true);
}

void ShowStatus(Label& label, std::string status) {
  label.text = std::move(status);
  label.object().Children().front()->SetActive(false);
}

}  // namespace game
