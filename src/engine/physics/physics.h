#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Body;
class Solver;
class Triggers;

struct RayHit {
  Vec2 point;
  Collider* collider;
};

// Bodies, triggers and spatial questions. The questions see every collider where it is right now.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;

  Physics();
  ~Physics();

  // Each object once, however many of its colliders are inside.
  std::vector<Object*> Overlap(const Shape& shape, Vec2 at, Layers layers = kAllLayers) const;
  // `direction` has length 1. A collider that holds `from` is not hit.
  std::optional<RayHit> CastRay(Vec2 from, Vec2 direction, float length, Layers layers) const;

  void Add(Body& body);
  void Add(Collider& collider);
  void Step();
  // Draws each body that far between its last two steps.
  void Interpolate(float fraction);

 private:
  std::vector<Ref<Collider>> colliders_;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<Triggers> triggers_;
};

}  // namespace engine
