#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// Lets physics move an object. Its fields can be changed at any time and count from the next step.
// Setting the object's position is a teleport, which physics does not resist.
class Body : public Component {
 public:
  Vec2 velocity;
  // Degrees a second, counter-clockwise.
  float angularVelocity = 0;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  // Moves by its velocity alone: no gravity, forces or collisions.
  bool kinematic = false;
  bool fixedRotation = true;
  // Neither moves nor turns, whatever its velocity is set to.
  bool frozen = false;
  bool simulated = true;

  // Acts for one physics step.
  void AddForce(Vec2 force) { force_ += force; }
  void AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
  }
  // Travels there during the next step, stopping at obstacles; the velocity is left as it was.
  void MoveTo(Vec2 position) { destination_ = position; }

  void OnCreate() override;

 private:
  friend class Solver;

  Vec2 force_;
  std::optional<Vec2> destination_;
};

}  // namespace engine
