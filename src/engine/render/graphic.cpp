/*
 * Draws sprites and plates, fitted to the object's widget where they need one, and tells the
 * painter which part `fill` leaves visible.
 */
#include "engine/render/graphic.h"

#include "engine/render/art.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

std::optional<Rect> Graphic::Filled(const Rect& whole) const {
  if (fill >= 1) return std::nullopt;
  Rect part = whole;
  if (fillFrom == FillFrom::Left) {
    // With fill 0.25, a width from 2 to 10 ends at 4.
    part.max.x = Lerp(whole.min.x, whole.max.x, Clamp01(fill));
  } else {
    part.max.y = Lerp(whole.min.y, whole.max.y, Clamp01(fill));
  }
  return part;
}

void Image::Draw(Painter& painter) const {
  if (sprite.empty()) return;
  const Rect box = painter.art().Get(sprite).box;
  float scale = unit;
  Vec2 pivot;
  if (fit != Fit::Natural) {
    const Vec2 room = object().Get<Widget>().size();
    const float across = room.x / box.Size().x;
    const float down = room.y / box.Size().y;
    // In a widget of 200 by 100, a box of 50 by 50 gets 2 for Contain, and 4 for Cover at unit 1.
    scale = fit == Fit::Contain ? std::min(across, down) : std::max({across, down, unit});
    pivot = -box.Centre() * scale;
  }
  painter.Sprite(sprite, Affine::From(pivot, 0, {scale, scale}), color, Filled(box));
}

void Plate::Draw(Painter& painter) const {
  const Rect area = object().Get<Widget>().Area();
  painter.Plate(style, area, color, Filled(area));
}

}  // namespace engine
