#pragma once

#include "game/common/engine.h"

namespace game {

// A bar that is set at once, over one that trails it down. Every kind of health uses it.
class HealthBar : public Component {
 public:
  Ref<Graphic> mainBar;
  Ref<Graphic> delayedBar;
  float lerpSpeed = 2;
  float targetHealth = 1;
  // Another bar, which this one keeps clear of by standing above or below it.
  Ref<HealthBar> tetangga;
  // What the bar covers around its place, its heart included, in world units.
  Rect kotak;

  // `health` is the fraction left.
  void UpdateHealthBar(float health);
  // Stands at `tempat`, or as far from it as keeps it clear of `tetangga`.
  void Ikuti(Vec2 tempat);

 private:
  Routine AnimateDelayedBar();

  Vec2 tempat_;
  // Which side of `tetangga` it keeps to, chosen while the two are apart.
  float sisi_ = 1;
};

// Shows a change of health for a second, one unit above `over`: a loss in red, a gain in green.
enum class HealthChange { Loss, Gain };
void SpawnTextDarah(const Template& prbTextDarah, const Object& over, HealthChange change,
                    float amount);

}  // namespace game
