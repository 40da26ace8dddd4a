/*
 * Takes a shape's position, size and direction in the world once, then answers point, overlap and
 * ray questions with Box2D's geometry routines, without a physics world. Each query goes through
 * WithBox2D, which builds a temporary circle or box and lends it to a callback. Later movement of
 * the object is not seen, so a caller builds a fresh one or shifts a copy with Moved.
 */
#include "engine/physics/world_shape.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/scene/object.h"

namespace engine {

WorldShape::WorldShape(const Shape& shape, const Affine& frame)
    : centre_(frame.Point(shape.offset)) {
  const Vec2 stretch{Length(frame.xAxis), Length(frame.yAxis)};
  // A circle stays a circle under uneven stretching and takes the larger factor: radius 2
  // stretched by (1, 3) becomes 6.
  radius_ = shape.radius * std::max(stretch.x, stretch.y);
  halfSize_ = shape.size * stretch / 2;
  // Kept at unit length because it serves as the cosine and sine of the rotation. A frame squashed
  // to no width would divide by zero.
  xAxis_ = stretch.x > 0 ? frame.xAxis / stretch.x : Vec2{1, 0};
  bounds_ = frame.Bounds(Rect::Around(shape.offset, shape.size)).Grown(radius_);
}

WorldShape::WorldShape(const Collider& collider)
    : WorldShape(collider.shape, collider.object().WorldFrame()) {}

template <class Use>
auto WorldShape::WithBox2D(Use use) const {
  b2Transform place;
  place.p = {centre_.x, centre_.y};
  place.q.c = xAxis_.x;
  place.q.s = xAxis_.y;
  if (radius_ > 0) {
    b2CircleShape circle;
    circle.m_radius = radius_;
    return use(circle, place);
  }
  b2PolygonShape box;
  box.SetAsBox(halfSize_.x, halfSize_.y);
  // Box2D gives polygons a thin skin by default, which useRadii in Overlaps would count as part of
  // the box.
  box.m_radius = 0;
  return use(box, place);
}

WorldShape WorldShape::Moved(Vec2 by) const {
  WorldShape moved = *this;
  moved.centre_ += by;
  moved.bounds_ = {bounds_.min + by, bounds_.max + by};
  return moved;
}

bool WorldShape::Contains(Vec2 point) const {
  return WithBox2D([&](const b2Shape& shape, const b2Transform& place) {
    return shape.TestPoint(place, {point.x, point.y});
  });
}

bool WorldShape::Overlaps(const WorldShape& other) const {
  if (!bounds_.Overlaps(other.bounds_)) return false;
  return WithBox2D([&](const b2Shape& a, const b2Transform& placeA) {
    return other.WithBox2D([&](const b2Shape& b, const b2Transform& placeB) {
      // Box2D's own test allows for rounding near the origin only.
      b2DistanceInput input{.transformA = placeA, .transformB = placeB, .useRadii = true};
      input.proxyA.Set(&a, 0);
      input.proxyB.Set(&b, 0);
      b2SimplexCache cache{};
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      // The distance is 0 for shapes that overlap, so touching counts, as does a gap under a
      // thousandth of a unit.
      return output.distance < 1e-3f;
    });
  });
}

std::optional<float> WorldShape::Cast(Vec2 from, Vec2 to) const {
  return WithBox2D([&](const b2Shape& shape, const b2Transform& place) {
    const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
    b2RayCastOutput hit;
    // Box2D reports no hit for a ray that starts inside the shape, so the result is then empty.
    return shape.RayCast(&hit, ray, place, 0) ? std::optional(hit.fraction) : std::nullopt;
  });
}

}  // namespace engine
