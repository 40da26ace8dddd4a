#pragma once

#include <vector>

#include "content/ui/widgets.h"
#include "game/common/menu_manager.h"

namespace content {

struct Tab {
  // Of its button.
  std::string name;
  // Either may be empty.
  std::string text;
  std::string icon;
  Object& panel;
};

enum class TabsRun { Across, Down };

// Buttons that share `place` equally and show one panel each. The first panel begins shown and the
// others hidden; the chosen tab is lit in `tone`.
MenuManager& AddTabBar(Object& parent, std::string name, const Place& place,
                       const std::vector<Tab>& tabs, Tone tone = kOrange,
                       TabsRun run = TabsRun::Across);

}  // namespace content
