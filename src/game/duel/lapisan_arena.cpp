/*
 * Paints one arena layer to fit the current view, from back to front: washes, strip, pieces. The
 * strip and the pieces share one sideways shift that makes distant layers lag, while the washes
 * span the view and need none.
 */
#include "game/duel/lapisan_arena.h"

#include "engine/render/art.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace game {

void LapisanArena::Draw(Painter& painter) const {
  const Rect view = object().WorldFrame().Inverse().Bounds(scene().Instance<Camera>()->View());
  // With speed 0.25 and the view centred on 40, the layer moves along by 30 and so seems to slide
  // by only 10. At speed 1 the shift is 0.
  const float shift = view.Centre().x * (1 - speed);
  for (const Wash& wash : washes) {
    const float top = std::isinf(wash.top) ? view.max.y : wash.top;
    const float bottom = std::isinf(wash.bottom) ? view.min.y : wash.bottom;
    // Happens when an infinite end, cut to the view, lies beyond the finite one: the band is out
    // of sight.
    if (top <= bottom) continue;
    painter.Gradient({{view.min.x, bottom}, {view.max.x, top}}, wash.topColor, wash.bottomColor);
  }
  if (!strip.empty()) DrawStrip(painter, view, shift);
  for (const auto& [sprite, at, scale] : pieces) {
    painter.Sprite(sprite, Affine::From(at + Vec2{shift, 0}, 0, {scale, scale}));
  }
}

void LapisanArena::DrawStrip(Painter& painter, const Rect& view, float shift) const {
  // Copies overlap a little, or the layer behind would glint through the joints.
  constexpr float kOverlap = 1;
  const Rect box = painter.art().Get(strip).box;
  const float step = box.Size().x - kOverlap;
  const float left = std::max(view.min.x, -stripReach);
  const float right = std::min(view.max.x, stripReach);
  // Starts with the last copy beginning at or before the left limit. With a box from 0 to 101,
  // step 100, shift 30 and left -50, that is 30 - 100 = -70.
  const float first = shift + step * std::floor((left - shift - box.min.x) / step);
  for (float x = first; x + box.min.x < right; x += step) {
    // Trims the outer copies to the limits, given in the copy's own coordinates.
    const Rect visible{{left - x, box.min.y}, {right - x, box.max.y}};
    painter.Sprite(strip, Affine::From({x, 0}), kWhite, visible);
  }
}

}  // namespace game
