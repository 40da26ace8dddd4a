#include "game/duel/player_camera_follow.h"

namespace game {

void PlayerCameraFollow::OnStart() {
  cam = object().Get<Camera>();
  if (!cameraSlider) return;
  cameraSlider->SetRange(0, 1);
  cameraSlider->SetValue(ZOOM_KEY.Read(prefs()));
  cameraSlider->changed.Connect(*this, [this](float value) { OnSliderChanged(value); });
}

void PlayerCameraFollow::OnFrameEnd(float dt) {
  if (!objectTargetPlayer) return;
  const float zoom = cameraSlider ? cameraSlider->value() : ZOOM_KEY.fallback;
  cam->size = Lerp(minZoom, maxZoom, zoom);
  const Vec2 goal = objectTargetPlayer->DrawnPosition() + Vec2{0, offsetY};
  const float step = std::exchange(following_, true) ? Clamp01(FollowSpeed * dt) : 1;
  object().SetPosition(Lerp(object().Position(), goal, step));
}

void PlayerCameraFollow::OnSliderChanged(float value) {
  ZOOM_KEY.Write(prefs(), value);
  prefs().Save();
}

}  // namespace game
