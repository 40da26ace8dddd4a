/*
 * Fills the list with one button per option and ties their clicks to the choice and the popup.
 */
#include "engine/ui/dropdown.h"

#include <utility>

namespace engine {

void Dropdown::OnCreate() {
  popup->SetActive(false);
  object().Get<Button>().clicked.Connect(*this,
                                         [this] { popup->SetActive(!popup->IsSwitchedOn()); });
}

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  value_ = 0;
  caption->text = options.empty() ? "" : options.front();
  rows->DestroyChildren();
  for (int index = 0; const std::string& option : options) {
    Object& made = rows->Spawn(row);
    made.FindBeneath<Label>()->text = option;
    // The option is copied, as the caller's vector may be gone by the time of the click.
    made.Get<Button>().clicked.Connect(*this, [this, option, chosen = index++] {
      popup->SetActive(false);
      caption->text = option;
      // Picking the current choice again closes the list but emits nothing.
      if (std::exchange(value_, chosen) != chosen) changed.Emit(chosen);
    });
  }
}

}  // namespace engine
