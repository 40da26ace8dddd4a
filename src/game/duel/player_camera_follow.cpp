#include "game/duel/player_camera_follow.h"

#include "engine/render/camera.h"
#include "game/common/keys.h"

namespace game {

void PlayerCameraFollow::OnStart() {
  if (!cameraSlider) return;
  cameraSlider->SetRange(0, 1);
  cameraSlider->SetValue(keys::kCameraZoom.Read(prefs()));
  cameraSlider->changed.Connect(*this, [this](float value) { OnSliderChanged(value); });
}

void PlayerCameraFollow::OnFrameEnd(float dt) {
  if (!objectTargetPlayer) return;
  const float zoom = cameraSlider ? cameraSlider->value() : keys::kCameraZoom.fallback;
  object().Get<Camera>().size = Lerp(minZoom, maxZoom, zoom);
  const Vec2 goal = objectTargetPlayer->DrawnPosition() + Vec2{0, offsetY};
  const float step = std::exchange(following_, true) ? Clamp01(followSpeed * dt) : 1;
  object().SetPosition(Lerp(object().Position(), goal, step));
}

void PlayerCameraFollow::OnSliderChanged(float value) {
  keys::kCameraZoom.Write(prefs(), value);
  prefs().Save();
}

}  // namespace game
