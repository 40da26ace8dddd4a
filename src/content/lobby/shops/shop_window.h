#pragma once

#include "content/lobby/furniture.h"

// What the shops have in common.
namespace content {

// An always active parent for a shop's component, windows and messages.
Object& AddShopRoot(const Lobby& lobby, std::string name);
// Green to buy, blue to put in use, yellow when in use.
Button& AddShopButton(Object& parent, std::string name, const Place& place);
// Its diamond icon lies `iconX` from its middle.
Label& AddPrice(Object& parent, std::string name, const Place& place, const TextStyle& style,
                float iconX);

}  // namespace content
