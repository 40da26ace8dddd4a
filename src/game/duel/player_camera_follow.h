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

  void OnStart() override;
  void OnFrameEnd(float dt) override;

 private:
  void OnSliderChanged(float value);

  bool following_ = false;
};

}  // namespace game
