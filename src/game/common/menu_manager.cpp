/*
 * Binds each button to its own index, and a toggle walks the whole panel list so that just the
 * matching panel stays active. A button without a panel does nothing.
 */
#include "game/common/menu_manager.h"

namespace game {

void MenuManager::OnStart() {
  for (int i = 0; i < std::ssize(btnOnOff); ++i) {
    btnOnOff[i]->clicked.Connect(*this, [this, i] { TogglePanel(i); });
  }
  if (!panelMenu.empty()) panelMenu.front()->SetActive(true);
}

void MenuManager::TogglePanel(int index) {
  if (!IsIndexOf(panelMenu, index)) return;
  log().Info(fmt::format("Button {} clicked", index));
  for (int i = 0; i < std::ssize(panelMenu); ++i) panelMenu[i]->SetActive(i == index);
  log().Info(fmt::format("Panel {} set to active", index));
  berganti.Emit(index);
}

}  // namespace game
