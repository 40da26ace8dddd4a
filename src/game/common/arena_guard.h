/*
 * Compares the object's position on each frame with a target that the subclass picks, and moves it
 * there when it is too low or too far away.
 */
#pragma once

#include "game/common/engine.h"

namespace game {

// Brings back whoever has fallen or flown out of the level.
class ArenaGuard : public Component {
 public:
  float batasBawah = -400;
  float batasJauh = 500;

  void OnFrame(float) override {
    const Object* target = Target();
    if (!target) return;
    const Vec2 position = object().Position();
    if (position.y < batasBawah || Distance(position, target->Position()) > batasJauh) {
      TeleportKeTarget(*target);
    }
  }

 protected:
  virtual const Object* Target() const = 0;

 private:
  void TeleportKeTarget(const Object& target) {
    object().SetPosition(target.Position());
    // Without this the body would carry its old speed on from the new place.
    if (auto* body = object().Find<Body>()) {
      body->velocity = {};
      body->angularVelocity = 0;
    }
  }
};

}  // namespace game
