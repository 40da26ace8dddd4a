#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/render/styles.h"

namespace engine {

class Art;
struct Picture;

// What a component draws with. Everything is given in the frame of the object being drawn, and is
// multiplied by that object's tint. `visible` cuts a drawing off outside a rectangle.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual Art& art() = 0;

  // `place` takes the sprite's own units, with y pointing up, into the object's frame.
  virtual void Sprite(std::string_view sprite, const Affine& place, Color color = kWhite,
                      std::optional<Rect> visible = {}) = 0;
  virtual void Plate(const PlateStyle& style, const Rect& area, Color color = kWhite,
                     std::optional<Rect> visible = {}) = 0;
  // Text shrinks to fit an area that has a size, and is aligned on one that has none.
  virtual void Text(std::string_view text, const TextStyle& style, const Rect& area,
                    bool caret = false) = 0;
  virtual void Pixels(const std::shared_ptr<const Picture>& picture, const Rect& area) = 0;
  virtual void Gradient(const Rect& area, Color top, Color bottom) = 0;
  virtual void Segment(Vec2 from, Vec2 to, float width, Color color) = 0;
};

}  // namespace engine
