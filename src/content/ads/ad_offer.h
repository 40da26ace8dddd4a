#pragma once

#include <vector>

#include "content/ui/panels.h"

// What the screens that offer an ad have in common.
namespace content {

struct AdPrize {
  std::string icon;
  int amount;
};

struct AdOffer {
  Object& panel;
  Button& btnIklanBerhadiah;
};

// A dialog that shows what an ad pays, with the button that plays it.
AdOffer AddAdOffer(Object& parent, std::string name, const std::vector<AdPrize>& prizes);
// Tells the player what an ad has paid.
MessagePanel AddAdThanks(Object& parent, std::string icon);
// A button with a television before its label.
Button& AddAdButton(Object& parent, std::string name, const Place& place, std::string text);

}  // namespace content
