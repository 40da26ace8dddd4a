/*
 * Puts text in a label and switches its panel on, with an optional timer that switches it off
 * again.
 */
#include "game/common/message_panel.h"

namespace game {

void MessagePanel::Show(std::string text) {
  if (!panel_ || !label_) return;
  label_->text = std::move(text);
  panel_->SetActive(true);
}

void MessagePanel::ShowFor(double seconds, std::string text, EarlierTimer earlier) {
  if (!panel_ || !label_) return;
  Show(std::move(text));
  // An earlier timer left running could hide the new text too soon.
  if (earlier == EarlierTimer::IsCancelled) timer_.Stop();
  timer_ = label_->After(seconds, [panel = panel_] { panel->SetActive(false); });
}

void MessagePanel::Hide() {
  if (panel_) panel_->SetActive(false);
}

}  // namespace game
