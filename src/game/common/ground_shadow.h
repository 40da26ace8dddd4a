#pragma once

#include "engine/render/painter.h"
#include "game/common/engine.h"

namespace game {

// A shadow on the floor beneath its object, which shrinks as the object rises.
class GroundShadow : public Component {
 public:
  GroundShadow(std::string sprite, float unit) : sprite_(std::move(sprite)), unit_(unit) {}

  void Draw(Painter& painter) const override {
    constexpr float kHalfSizeHeight = 30;
    const float height = object().DrawnPosition().y;
    const float scale = unit_ * kHalfSizeHeight / (kHalfSizeHeight + std::max(height, 0.f));
    painter.Sprite(sprite_, Affine::From({0, -height}, 0, {scale, scale}));
  }

 private:
  std::string sprite_;
  float unit_;
};

}  // namespace game
