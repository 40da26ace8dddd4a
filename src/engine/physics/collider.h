#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

// A set of layers, one bit each. The game says what they mean.
using Layers = uint32_t;
inline constexpr Layers kAllLayers = ~Layers{0};

struct Shape {
  // A circle when it has a radius, else a box.
  float radius = 0;
  Vec2 size;
  Vec2 offset;

  static constexpr Shape Circle(float radius, Vec2 offset = {}) { return {radius, {}, offset}; }
  static constexpr Shape Box(Vec2 size, Vec2 offset = {}) { return {0, size, offset}; }
};

struct ColliderDef {
  Shape shape;
  Layers layer = 0;
  // Two colliders collide, or make a trigger contact, when either meets the other's layer.
  Layers meets = 0;
  // Reports contacts and stops nothing.
  bool trigger = false;
  // For a fast trigger: it touches what lies along its way as well.
  bool swept = false;
  float friction = 0.4f;
  float bounce = 0;
};

// A solid collider belongs to the body on its own object, or stands still when there is none; its
// shape is fixed at creation. A trigger follows its object's frame, and never touches a collider of
// an object above or beneath its own.
class Collider : public Component, public ColliderDef {
 public:
  bool enabled = true;

  explicit Collider(const ColliderDef& def) : ColliderDef(def) {}

  bool IsLive() const;
  bool Meets(const Collider& other) const { return meets & other.layer || other.meets & layer; }
  Rect Bounds() const;
  bool Contains(Vec2 point) const;

  void OnCreate() override;
  void OnActiveChanged(bool) override { ++appearance_; }

 private:
  friend class Triggers;

  // Off and on again between two steps is a new contact all the same.
  int appearance_ = 0;
  int sweptAppearance_ = -1;
  Vec2 sweptFrom_;
};

}  // namespace engine
