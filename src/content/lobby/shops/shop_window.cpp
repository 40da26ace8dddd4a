/*
 * Holds the pieces that the shops share: a root that fills the lobby's panels, a button coloured
 * by its text, and a price with a gem beside it.
 */
#include "content/lobby/shops/shop_window.h"

#include "game/lobby/shops/warna_tombol.h"

namespace content {

Object& AddShopRoot(const Lobby& lobby, std::string name) {
  return AddBox(lobby.panels, std::move(name), Place::Fill());
}

Button& AddShopButton(Object& parent, std::string name, const Place& place) {
  Button& button = AddTextButton(parent, std::move(name), place, "");
  auto& warna = button.object().Add<WarnaTombol>();
  // Used for a text that is not a key below, such as a price, so a new wording for use needs its
  // own entry.
  warna.lainnya = Raised(kGreen);
  for (const char* text : {"Pakai", "Gunakan", "Gunakan Default"}) {
    warna.menurutTeks[text] = Raised(kBlue);
  }
  for (const char* text : {"Aktif", "Digunakan"}) warna.menurutTeks[text] = Raised(kYellow);
  return button;
}

Label& AddPrice(Object& parent, std::string name, const Place& place, const TextStyle& style,
                float iconX) {
  Label& price = AddLabel(parent, std::move(name), place, "", style);
  AddIcon(price.object(), "ikonDiamond", {kCentre, {iconX, 0}, {32, 32}}, "icons/gem");
  return price;
}

}  // namespace content
