#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

class Joystick : public Control {
 public:
  // Not a widget: the stick moves it.
  Ref<Object> knob;
  // How far the knob travels.
  float reach = 50;
  // A floating stick takes the point of the press as its centre.
  bool floating = false;
  // A smaller share of the reach counts as rest.
  float deadZone = 0;

  // At most of length 1; zero at rest.
  Vec2 Direction() const { return direction_; }

  void OnPress(Vec2 point) override {
    centre_ = floating ? point : Vec2{};
    OnDrag(point);
  }
  void OnDrag(Vec2 point) override { Tilt(Shortened((point - centre_) / reach, 1)); }
  void OnRelease(bool) override { Tilt({}); }
  bool KeepsDrags() const override { return true; }

 private:
  void Tilt(Vec2 tilt) {
    direction_ = Length(tilt) > deadZone ? tilt : Vec2{};
    knob->localPosition = tilt * reach;
  }

  Vec2 centre_;
  Vec2 direction_;
};

}  // namespace engine
