#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/geometry.h"

namespace engine {

// SplitMix64. Unlike the standard distributions, a seed gives the same draws with any library.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // 0 to `count` - 1; 0 when there is nothing to choose from.
  int Index(size_t count) { return count == 0 ? 0 : static_cast<int>(Next() % count); }

  float Between(float low, float high) {
    return Lerp(low, high, static_cast<float>(Next() >> 40) / 0xFFFFFF);
  }

  Vec2 Inside(const Rect& area) {
    return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
  }

  Vec2 InsideUnitCircle() {
    const Vec2 direction = Heading(Between(0, 360));
    return direction * std::sqrt(Between(0, 1));
  }

  // `items` must not be empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return items[Index(std::size(items))];
  }

 private:
  uint64_t Next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  uint64_t state_;
};

}  // namespace engine
