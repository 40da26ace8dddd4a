/*
 * Converts between world units with y up and screen positions with y down, through one transform
 * that is rebuilt from the scene's camera on each call.
 */
#include "engine/render/camera.h"

#include "engine/scene/game.h"

namespace engine {

void Camera::OnCreate() { scene().ReplaceInstance(*this); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return WorldToScreen(game()).Inverse().Point(screen);
}

Rect Camera::View() const {
  return WorldToScreen(game()).Inverse().Bounds({{}, game().screenSize});
}

Affine WorldToScreen(Game& game) {
  const Vec2 half = game.screenSize / 2;
  const Camera* camera = game.scene().Instance<Camera>();
  if (!camera) return Affine::From(half, 0, {1, -1});
  // With half a screen of 400x300, size 5 and smallestHalfWidth 8, the larger of 5 and 6 gives
  // scale 50, so 8 units just fit sideways.
  const float scale = half.y / std::max(camera->size, camera->smallestHalfWidth * half.y / half.x);
  return Affine::From(half, 0, {scale, -scale}) * Affine::From(-camera->object().Position());
}

}  // namespace engine
