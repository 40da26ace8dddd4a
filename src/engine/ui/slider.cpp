/*
 * Maps a drag along the track to a value in the range, and the value back to the knob and the
 * fill.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"

namespace engine {

void Slider::SetRange(float lowest, float highest) {
  lowest_ = lowest;
  highest_ = highest;
  // Pulls the value into the new range, which may emit `changed`.
  SetValue(value_);
}

void Slider::SetValue(float value) {
  value = std::clamp(wholeNumbers ? std::nearbyint(value) : value, lowest_, highest_);
  const bool differs = std::exchange(value_, value) != value;
  Show();
  if (differs) changed.Emit(value);
}

void Slider::OnDrag(Vec2 point) {
  const float length = knob->object().parent()->Get<Widget>().size().x;
  // `point.x` counts from the centre: on a track of 200, 50 gives three quarters of the range.
  SetValue(Lerp(lowest_, highest_, point.x / length + 0.5f));
}

void Slider::Show() {
  const float fraction = (value_ - lowest_) / (highest_ - lowest_);
  knob->place.anchor.x = fraction;
  filled->fill = fraction;
}

}  // namespace engine
