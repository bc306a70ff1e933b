#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace grubbin {

/// The outline of a collider at its present size and turn, relative to its node's position: a circle, a convex
/// polygon, or nothing at all when a scale of zero has flattened it.
class Shape {
 public:
  static constexpr size_t kMostCorners = 8;

  Shape() = default;
  static Shape Circle(Vec2 centre, float radius);
  /// The corners may run either way round.
  static Shape Polygon(std::span<const Vec2> corners);

  /// Whether the corners make a convex polygon that a shape can hold.
  static bool IsValidPolygon(std::span<const Vec2> corners);

  bool IsEmpty() const { return !solid_; }
  bool IsCircle() const { return cornerCount_ == 0; }
  Vec2 Centre() const { return centre_; }
  float Radius() const { return radius_; }
  /// Anticlockwise.
  std::span<const Vec2> Corners() const { return {corners_.data(), cornerCount_}; }
  Rect BoundsAt(Vec2 position) const { return {bounds_.min + position, bounds_.max + position}; }

  bool Contains(Vec2 point) const;

 private:
  std::array<Vec2, kMostCorners> corners_{};
  size_t cornerCount_ = 0;
  Vec2 centre_;
  float radius_ = 0;
  Rect bounds_;
  bool solid_ = false;
};

}  // namespace grubbin
