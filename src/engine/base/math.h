/*
 * Supplies the plane geometry and scalar helpers, on top of glm vectors. Angles are in radians
 * except where a name or parameter says degrees. Affine places points by scaling and turning them
 * through its two axes and then adding its origin, and it can be chained, inverted and applied to
 * a Rect.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace grubbin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2 * kPi;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped: a `t` outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(b - a); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 v) {
  // Dividing by a length near zero would magnify rounding errors, or give values that are not
  // finite.
  constexpr float kShortest = 1e-5f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2(0);
}

inline Vec2 DirectionOf(float radians) { return {std::cos(radians), std::sin(radians)}; }
// From -pi to pi.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x); }

inline Vec2 Rotated(Vec2 v, float radians) {
  const Vec2 turn = DirectionOf(radians);
  // A positive angle turns the x axis towards the y axis: (1, 0) by a quarter turn gives about (0,
  // 1).
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// An axis-aligned box, edges included.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 Centre() const { return (min + max) / 2.0f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    // Boxes that merely touch overlap: one that ends at x = 1 meets one that begins there.
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  // A default Rect is the point (0, 0) and not an empty box, so a union that starts from one takes
  // in the origin.
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A placement in the plane: where the two unit axes point and where the origin lands.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : DirectionOf(Radians(degrees));
    // The y axis is the x axis turned a further quarter, before scaling. With 90 degrees and scale
    // (2, 1), x is about (0, 2) and y about (-1, 0).
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
  }

  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // The inner placement applies first. Its axes are directions and go through Vector; only its
  // origin is moved by the outer origin.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

  /// The point that lands on `p`. An axis scaled to nothing gives 0.
  Vec2 InversePoint(Vec2 p) const {
    const Vec2 d = p - origin;
    // Solves d = x * u + y * v for u and v by Cramer's rule.
    if (const float det = Determinant(); det != 0) return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / det;
    // The axes no longer span the plane, so each coordinate is the projection of d on its own
    // axis. With x = (2, 0), y = (0, 0) and d = (6, 5) the result is (3, 0).
    const auto along = [d](Vec2 axis) { return Dot(axis, axis) > 0 ? Dot(d, axis) / Dot(axis, axis) : 0.0f; };
    return {along(x), along(y)};
  }

  /// The smallest axis-aligned box around the placed `box`.
  Rect Bounds(const Rect& box) const {
    const Vec2 size = box.Size();
    // Taking absolute values adds up the reach of both axes whatever their signs. A box of size
    // (2, 4) turned by 90 degrees gets size (4, 2).
    return Rect::Around(Point(box.Centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
};

}  // namespace grubbin
