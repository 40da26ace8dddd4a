#pragma once

#include "game/common/engine.h"

// Moving a fighter or a villain by hand, past physics.
namespace game {

// Puts a figure at `to`, or as near as the floor, the roof and the walls around that point allow.
void PlaceClear(Object& figure, Vec2 to);

// The same, with a puff at both ends when there is one.
void Teleport(Object& figure, Vec2 to, const Template& puff);

// `to`, or the last free point on the way there from the figure.
Vec2 ShortOfWalls(const Object& figure, Vec2 to);

// Does nothing to a figure without a body.
void SetVelocity(const Object& figure, Vec2 velocity);

// Takes a figure's gravity away for as long as it lives. As a routine's local it gives gravity
// back however the routine ends, even when the one who was carrying the figure leaves the match.
class Weightless {
 public:
  explicit Weightless(const Object& figure);
  Weightless(const Weightless&) = delete;
  Weightless& operator=(const Weightless&) = delete;
  ~Weightless() { Release(); }

  // Also stops it dead and takes it out of all collisions.
  void Pin();
  // The body that is free again; null when the figure is gone or has none.
  Body* Release();

 private:
  Ref<Body> body_;
  bool pinned_ = false;
};

}  // namespace game
