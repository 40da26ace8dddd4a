#pragma once

#include "engine/scene/object.h"

namespace engine {

// While its object is active, dims another one and all beneath it, so that what stands in front
// is the one thing to read.
class Overshadow : public Component {
 public:
  Ref<Object> under;
  float alpha = 0.25f;

  void OnStart() override { OnActiveChanged(true); }
  void OnActiveChanged(bool active) override {
    if (under) under->tint.a = active ? alpha : 1;
  }
  void OnDestroy() override { OnActiveChanged(false); }
};

}  // namespace engine
