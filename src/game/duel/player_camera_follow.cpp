/*
 * Moves the camera after the player with adjustable zoom and adds a fading shake on top. The
 * followed position is kept apart from the shaken one, so a shake never pulls the camera off its
 * path. Other code starts a shake through GoyangLayar, which does nothing if the scene's camera
 * has no follower.
 */
#include "game/duel/player_camera_follow.h"

namespace game {

void PlayerCameraFollow::OnStart() {
  cam = object().Get<Camera>();
  if (!cameraSlider) return;
  cameraSlider->SetRange(0, 1);
  cameraSlider->SetValue(ZOOM_KEY.Read(prefs()));
  // Connected after the stored zoom is set, so that restoring it is not saved again as a change.
  cameraSlider->changed.Connect(*this, [this](float value) { OnSliderChanged(value); });
}

void PlayerCameraFollow::Goyang(float kuat) {
  constexpr float kPalingKuat = 0.8f;
  // Shakes add up only to the cap: 0.5 and another 0.5 give 0.8.
  goyang_ = std::min(goyang_ + kuat, kPalingKuat);
}

void PlayerCameraFollow::OnFrameEnd(float dt) {
  // Gone in about a quarter of a second.
  constexpr float kReda = 14;
  constexpr float kHabis = 0.02f;
  if (!objectTargetPlayer) return;
  const float zoom = cameraSlider ? cameraSlider->value() : ZOOM_KEY.fallback;
  cam->size = Lerp(minZoom, maxZoom, zoom);
  const Vec2 goal = objectTargetPlayer->DrawnPosition() + Vec2{0, offsetY};
  if (!following_) ikut_ = object().Position();
  // The first followed frame takes a full step and jumps to the player; later ones glide.
  const float step = std::exchange(following_, true) ? Clamp01(FollowSpeed * dt) : 1;
  ikut_ = Lerp(ikut_, goal, step);
  // The exponential makes the fading independent of the frame rate, but never reaches zero, hence
  // the cut-off.
  goyang_ = goyang_ > kHabis ? goyang_ * std::exp(-kReda * dt) : 0;
  // Its own clock, so that a shake draws nothing from the fight's random numbers.
  const auto t = static_cast<float>(ToSeconds(game().clock().now()));
  object().SetPosition(ikut_ + Vec2{std::sin(t * 83), std::cos(t * 61)} * goyang_);
}

void GoyangLayar(Game& game, float kuat) {
  const Camera* camera = game.scene().Instance<Camera>();
  if (auto* follow = camera ? camera->object().Find<PlayerCameraFollow>() : nullptr) {
    follow->Goyang(kuat);
  }
}

void PlayerCameraFollow::OnSliderChanged(float value) {
  ZOOM_KEY.Write(prefs(), value);
  prefs().Save();
}

}  // namespace game
