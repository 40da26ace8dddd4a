/*
 * Vectors, rectangles and coordinate frames in two dimensions, all plain values. Angles are in
 * degrees and become radians only around the trigonometric calls. An Affine is built with From,
 * chained with `*` to go from an inner frame to an outer one, and undone with Inverse; Bounds
 * carries a Rect across, since a turned rectangle is no longer axis-aligned.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

template <class T>
constexpr T Lerp(T from, T to, float t) {
  // `t` is not limited to 0 to 1, so an ease that overshoots carries the value past `to`.
  return from + (to - from) * t;
}

inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Heading(float angle) { return {std::cos(Radians(angle)), std::sin(Radians(angle))}; }

// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 Shortened(Vec2 v, float longest) {
  const float length = Length(v);
  // (3, 4) limited to 2.5 becomes (1.5, 2). With a `longest` of zero or more, a zero vector is
  // returned as it is and never divided by.
  return length > longest ? v * (longest / length) : v;
}

// Lands exactly on `to` when that is within `step`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

// An axis-aligned rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }

  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& r) const {
    // Rectangles that only touch along an edge count as overlapping.
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  // Without an overlap `min` ends up beyond `max`: x from 0 to 1 and from 2 to 3 give 2 to 1, a
  // size of -1.
  constexpr Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
            {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  constexpr Rect Union(const Rect& r) const {
    return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
            {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
  }
};

// Maps one frame into another: where the axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, turns counter-clockwise by `angle` degrees, then moves.
  static Affine From(Vec2 position, float angle = 0, Vec2 scale = {1, 1}) {
    const Vec2 x = angle == 0 ? Vec2{1, 0} : Heading(angle);
    // The y axis is the x axis turned a quarter counter-clockwise: at 90 degrees with scale (2, 3)
    // the axes are (0, 2) and (-3, 0), up to rounding.
    return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // `inner` acts first: `(a * b).Point(p)` is `a.Point(b.Point(p))`, up to rounding.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }

  // The identity for a frame that has been scaled to nothing.
  constexpr Affine Inverse() const {
    const float d = Determinant();
    if (d == 0) return {};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
    // Chosen so that the old origin maps back to zero: with scale 2 and origin (4, 0) it is (-2,
    // 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  // The smallest upright rectangle around the mapped one; absolute values let each axis widen it
  // whatever its sign. A unit square turned by 45 degrees grows to about 1.41 a side.
  Rect Bounds(const Rect& r) const {
    const Vec2 size = r.Size();
    return Rect::Around(Point(r.Centre()),
                        {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                         std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
  }
};

}  // namespace engine
