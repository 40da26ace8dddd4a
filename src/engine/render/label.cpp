/*
 * Hands its text to the painter with the widget's area, or a default Rect without one.
 */
#include "engine/render/label.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

void Label::Draw(Painter& painter) const {
  const auto* widget = object().Find<Widget>();
  painter.Text(text, style, widget ? widget->Area() : Rect{}, caret);
}

}  // namespace engine
