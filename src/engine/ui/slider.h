#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/signal.h"
#include "engine/ui/widget.h"

namespace engine {

// A horizontal slider. Its knob travels the length of the knob's parent, the track.
class Slider : public Control {
 public:
  Signal<float> changed;
  bool wholeNumbers = false;
  Ref<Widget> knob;
  Ref<Graphic> filled;

  float value() const { return value_; }
  void SetRange(float lowest, float highest);
  // Clamps, and tells the listeners when the value differs.
  void SetValue(float value);

  void OnCreate() override { Show(); }
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool KeepsDrags() const override { return true; }

 private:
  void Show();

  float lowest_ = 0;
  float highest_ = 1;
  float value_ = 0;
};

}  // namespace engine
