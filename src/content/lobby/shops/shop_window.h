#pragma once

#include "content/lobby/lobby.h"

// What the shops' screens have in common.
namespace content {

// As tall as the screen allows below the balances.
inline constexpr Place kTallShop{kCentre, {0, 47}, {1200, -126}, {0, 1}};
inline constexpr Place kWideShop{kCentre, {0, 47}, {1200, 594}};

// An always active parent for a shop's component, windows and messages.
Object& AddShopRoot(const Lobby& lobby, std::string name);
// A dialog that leaves the balances in sight.
Dialog AddShopWindow(Object& parent, std::string name, std::string title, const Place& frame,
                     Tone tone);
// Lies over the title, where it hides none of the wares.
MessagePanel AddShopToast(Object& parent, std::string name, std::string labelName);
// Green to buy, blue to put in use, yellow when in use.
Button& AddShopButton(Object& parent, std::string name, const Place& place);
// Its diamond icon lies `iconX` from its middle.
Label& AddPrice(Object& parent, std::string name, const Place& place, const TextStyle& style,
                float iconX);

}  // namespace content
