/*
 * Turns a press and its release into one click, which plays the sound and then tells the
 * listeners.
 */
#include "engine/ui/button.h"

#include "engine/render/label.h"
#include "engine/scene/game.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  constexpr Color kDimmed{0.5f, 0.47f, 0.5f};
  interactable_ = interactable;
  object().tint = interactable ? kWhite : kDimmed;
}

void Button::OnPress(Vec2) {
  constexpr Vec2 kPressedScale{0.93f, 0.93f};
  if (!interactable_) return;
  pressed_ = true;
  object().scale = kPressedScale;
  if (instant) Click();
}

void Button::OnRelease(bool inside) {
  // Without an accepted press, such as one made while not interactable, the release does nothing.
  if (!std::exchange(pressed_, false)) return;
  object().scale = {1, 1};
  // Checked again, since the button may have been disabled while held.
  if (inside && interactable_ && !instant) Click();
}

void Button::Click() {
  if (!sound.empty()) game().speaker().Play(sound);
  clicked.Emit();
}

Label& LabelOf(const Button& button) { return *button.object().FindBeneath<Label>(); }

}  // namespace engine
