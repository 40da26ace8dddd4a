#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/widget.h"

namespace engine {

class Label;

// Shrinks while pressed and dims while not interactable, through its object's scale and tint.
class Button : public Control {
 public:
  Signal<> clicked;
  std::string sound;
  // Clicks as the finger comes down instead of when it lifts: for a fight's buttons.
  bool instant = false;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnPress(Vec2) override;
  void OnRelease(bool inside) override;

 private:
  void Click();

  bool interactable_ = true;
  bool pressed_ = false;
};

// The first label beneath the button, which must have one.
Label& LabelOf(const Button& button);

}  // namespace engine
