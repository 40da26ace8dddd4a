#pragma once

#include "game/common/keys.h"
#include "game/common/message_panel.h"
#include "game/common/wallet.h"

// What the lobby's shops have in common.
namespace game {

// How long a shop's message stays, unless the shop says otherwise.
inline constexpr double kShopMessageSeconds = 2;

// Takes the price from the wallet, with the sound of the till or of a refusal. Does not save.
[[nodiscard]] bool Pay(Component& shop, Currency currency, int price);

// Pays, marks `owned`, saves both together and tells the player how it went.
bool BuyForDiamonds(Component& shop, int price, const keys::Int& owned, MessagePanel& panel,
                    std::string success);

// Stores and saves what the player has put in use.
void PutInUse(Component& shop, const keys::Int& inUse, int index);

// The label's first child is a diamond icon, which goes only with a price.
void ShowPrice(Label& label, std::string price);
void ShowStatus(Label& label, std::string status);

}  // namespace game
