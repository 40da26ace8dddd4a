/*
 * Draws a segment given in world coordinates by taking both ends into the object's own frame,
 * which the painter expects.
 */
#pragma once

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

// A straight, outlined line between two points of the world.
class Line : public Component {
 public:
  bool visible = true;
  Vec2 from;
  Vec2 to;
  float width = 0.3f;
  Color color;
  float outline = 0;
  Color outlineColor = kBlack;

  void Draw(Painter& painter) const override {
    if (!visible) return;
    const Affine toLocal = object().WorldFrame().Inverse();
    const Vec2 a = toLocal.Point(from);
    const Vec2 b = toLocal.Point(to);
    // Drawn first, to lie beneath: width 0.3 and outline 0.1 give 0.5.
    if (outline > 0) painter.Segment(a, b, width + 2 * outline, outlineColor);
    painter.Segment(a, b, width, color);
  }
};

}  // namespace engine
