#pragma once

#include "game/common/engine.h"

namespace game {

// A panel with one label, through which a component tells the player something. Without its panel
// or its label it shows nothing.
class MessagePanel {
 public:
  enum class EarlierTimer { Runs, IsCancelled };

  MessagePanel() = default;
  MessagePanel(Object& panel, Label& label) : panel_(panel), label_(label) {}

  // Stays until it is closed.
  void Show(std::string text);
  void ShowFor(double seconds, std::string text, EarlierTimer earlier = EarlierTimer::IsCancelled);
  void Hide();

 private:
  Ref<Object> panel_;
  Ref<Label> label_;
  RoutineHandle timer_;
};

}  // namespace game
