#pragma once

#include <map>

#include "game/lobby/shops/shop.h"

namespace game {

// Colours a shop's button by what it reads, so that buying, choosing and "in use" look different.
class WarnaTombol : public Component {
 public:
  std::map<std::string, PlateStyle> menurutTeks;
  PlateStyle lainnya;

  void OnFrameEnd(float) override {
    const auto found = menurutTeks.find(LabelOf(object().Get<Button>()).text);
    object().Get<Plate>().style = found == menurutTeks.end() ? lainnya : found->second;
  }
};

}  // namespace game
