#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

// A shape where it stands in the world at this moment.
class WorldShape {
 public:
  WorldShape(const Shape& shape, const Affine& frame);
  explicit WorldShape(const Collider& collider);

  const Rect& bounds() const { return bounds_; }
  WorldShape Moved(Vec2 by) const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const WorldShape& other) const;
  // How far along the way the shape is first entered, from 0 to 1.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;

 private:
  template <class Use>
  auto WithBox2D(Use use) const;

  Vec2 centre_;
  float radius_;
  Vec2 halfSize_;
  Vec2 xAxis_;
  Rect bounds_;
};

}  // namespace engine
