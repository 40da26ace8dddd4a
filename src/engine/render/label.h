#pragma once

#include <string>

#include "engine/render/styles.h"
#include "engine/scene/component.h"

namespace engine {

// Text in its object's widget, shrunk to fit; without a widget, aligned on the object itself.
class Label : public Component {
 public:
  std::string text;
  TextStyle style;
  bool caret = false;

  Label(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {}

  void Draw(Painter& painter) const override;
};

}  // namespace engine
