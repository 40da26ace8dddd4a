/*
 * Turns a place, with y down, into a size and a position from the parent's centre, with y up.
 */
#include "engine/ui/widget.h"

#include "engine/scene/object.h"

namespace engine {

void Widget::LayOut(Vec2 parentSize) {
  size_ = place.size + place.stretch * parentSize;
  const Vec2 centre = (place.anchor - kCentre) * parentSize + place.at;
  object().localPosition = {centre.x, -centre.y};
}

}  // namespace engine
