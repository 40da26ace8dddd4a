/*
 * Builds a row or column of tab buttons and hands them, with their panels, to a MenuManager.
 * AddTabBar sets the first state itself, then recolours the buttons whenever `berganti` reports a
 * new choice.
 */
#include "content/ui/tabs.h"

namespace content {

namespace {

constexpr Tone kUnlit{Rgb(0x6B4640), Rgb(0x553532)};

// The second of four tabs across is centred at 0.375 and is a quarter of the bar wide, less 10
// pixels. `count` must not be 0.
Place TabPlace(size_t index, size_t count, TabsRun run) {
  constexpr float kGap = 10;
  const float share = 1.0f / count;
  const float middle = (index + 0.5f) * share;
  if (run == TabsRun::Across) return {{middle, 0.5f}, {}, {-kGap, 0}, {share, 1}};
  return {{0.5f, middle}, {}, {0, -kGap}, {1, share}};
}

Button& AddTab(Object& bar, const Tab& tab, const Place& place) {
  Object& face = AddPlate(bar, tab.name, place, Raised(kUnlit)).object();
  if (tab.text.empty()) {
    AddIcon(face, "ikon", Place::Inset(10, 8, 10, 14), tab.icon);
  } else {
    const bool hasIcon = !tab.icon.empty();
    if (hasIcon) AddIcon(face, "ikon", {kLeft, {38, -3}, {46, 46}}, tab.icon);
    AddLabel(face, "teks", Place::Inset(hasIcon ? 66 : 14, 4, 14, 10), tab.text, Bold(26));
  }
  return MakeButton(face);
}

}  // namespace

MenuManager& AddTabBar(Object& parent, std::string name, const Place& place,
                       const std::vector<Tab>& tabs, Tone tone, TabsRun run) {
  Object& bar = AddBox(parent, std::move(name), place);
  auto& menu = bar.Add<MenuManager>();
  for (size_t i = 0; i < tabs.size(); ++i) {
    // Buttons and panels are matched by index, so both lists must grow together.
    menu.btnOnOff.emplace_back(AddTab(bar, tabs[i], TabPlace(i, tabs.size(), run)));
    menu.panelMenu.emplace_back(tabs[i].panel);
    tabs[i].panel.SetActive(i == 0);
  }
  // This outlives the call, so it copies `tone` and refers only to the menu it is connected to.
  const auto light = [&menu, tone](int chosen) {
    for (int i = 0; i < std::ssize(menu.btnOnOff); ++i) {
      menu.btnOnOff[i]->object().Get<Plate>().style = Raised(i == chosen ? tone : kUnlit);
    }
  };
  // No change has been reported yet, so the first tab is lit by hand.
  light(0);
  menu.berganti.Connect(menu, light);
  return menu;
}

}  // namespace content
