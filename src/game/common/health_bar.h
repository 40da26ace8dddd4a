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

  // `health` is the fraction left.
  void UpdateHealthBar(float health);

 private:
  Routine AnimateDelayedBar();
};

// Shows a change of health for a second, one unit above `over`: a loss in red, a gain in green.
enum class HealthChange { Loss, Gain };
void SpawnTextDarah(const Template& prbTextDarah, const Object& over, HealthChange change,
                    float amount);

}  // namespace game
