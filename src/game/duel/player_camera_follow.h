#pragma once

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/common/engine.h"
#include "game/common/keys.h"

namespace game {

// Makes the camera on its object follow a fighter, at the zoom that the player last chose.
class PlayerCameraFollow : public Component {
 public:
  Ref<Slider> cameraSlider;
  // The camera starts on its first target, and glides to any later one.
  Ref<Object> objectTargetPlayer;
  float offsetY = 12;
  float minZoom = 30;
  float maxZoom = 40;
  float FollowSpeed = 5;
  Ref<Camera> cam;

  static inline const Key<float>& ZOOM_KEY = keys::kCameraZoom;

  // Shakes the view a little, for a heavy blow: `kuat` world units at first, dying away at once.
  // The camera's place itself is untouched.
  void Goyang(float kuat);

  void OnStart() override;
  void OnFrameEnd(float dt) override;

 private:
  void OnSliderChanged(float value);

  bool following_ = false;
  // Where it follows to, without the shake.
  Vec2 ikut_;
  float goyang_ = 0;
};

// Shakes the view of the scene's camera, if it follows a fighter.
void GoyangLayar(Game& game, float kuat);

}  // namespace game
