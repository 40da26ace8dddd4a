/*
 * Rays against the ground layer correct a wanted position before a figure is put there.
 * Teleporting builds on that placing, while `ShortOfWalls` only computes a point. `Weightless`
 * holds a body's gravity, and its collisions if pinned, until it is released.
 */
#include "game/skills/handling.h"

#include "game/common/layers.h"
#include "game/fighter/fighter.h"

namespace game {

void PlaceClear(Object& figure, Vec2 to) {
  const Physics& physics = figure.game().physics();
  constexpr float kHair = 0.05f;
  // A point inside the ground is first drawn back along the way from the figure, to just before
  // the surface.
  if (!physics.Overlap(Shape::Circle(kHair), to, layers::kGround).empty()) {
    const Vec2 from = figure.Position();
    const Vec2 way = Normalized(to - from);
    const auto entry = physics.CastRay(from, way, Distance(from, to), layers::kGround);
    if (entry) to = entry->point - way * kHair;
  }
  const Vec2 half = figure.Get<Collider>().shape.size / 2;
  for (const Vec2 side : {Vec2{0, -half.y}, Vec2{0, half.y}, Vec2{-half.x, 0}, Vec2{half.x, 0}}) {
    const auto hit = physics.CastRay(to, Normalized(side), Length(side), layers::kGround);
    // With half a height of 1 and the floor 0.4 below, the point rises by 0.6. Later sides start
    // from the corrected point.
    if (hit) to = hit->point - side;
  }
  figure.SetPosition(to);
}

void Teleport(Object& figure, Vec2 to, const Template& puff) {
  const Vec2 from = figure.Position();
  PlaceClear(figure, to);
  if (!puff) return;
  // The second puff reads the position anew, since the figure may have landed short of `to`.
  for (const Vec2 end : {from, figure.Position()}) figure.game().scene().Spawn(puff, end);
}

Vec2 ShortOfWalls(const Object& figure, Vec2 to) {
  constexpr float kClearance = 1.6f;
  const Vec2 from = figure.Position();
  const Vec2 way = Normalized(to - from);
  const auto wall =
      figure.game().physics().CastRay(from, way, Distance(from, to) + kClearance, layers::kGround);
  // From 0 towards 9 with a wall at 10, the longer ray still hits and the result is 8.4.
  return wall ? wall->point - way * kClearance : to;
}

void SetVelocity(const Object& figure, Vec2 velocity) {
  if (auto* body = figure.Find<Body>()) body->velocity = velocity;
}

Weightless::Weightless(const Object& figure) : body_(figure.Find<Body>()) {
  if (body_) body_->gravityScale = 0;
}

void Weightless::Pin() {
  if (!body_) return;
  body_->velocity = {};
  body_->kinematic = pinned_ = true;
}

Body* Weightless::Release() {
  // Emptied first, so the destructor's own call does nothing after an early release.
  Body* body = std::exchange(body_, nullptr);
  if (!body) return nullptr;
  body->gravityScale = kFighterGravityScale;
  if (pinned_) body->kinematic = false;
  return body;
}

}  // namespace game
