/*
 * Builds circles and polygons and tests points against them. The factories settle winding, bounds
 * and solidity once, and the queries rely on that. Polygon turns its corners anticlockwise, so
 * Contains and IsValidPolygon can read a negative Side as outside; it does not check that they are
 * convex.
 */
#include "engine/physics/shape.h"

namespace grubbin {
namespace {

constexpr float kSmallestSize = 0.001f;

// Positive when `point` lies to the left of the line from `from` to `to`.
float Side(Vec2 from, Vec2 to, Vec2 point) {
  const Vec2 edge = to - from;
  const Vec2 offset = point - from;
  return edge.x * offset.y - edge.y * offset.x;
}

Vec2 After(std::span<const Vec2> corners, size_t index) { return corners[index + 1 < corners.size() ? index + 1 : 0]; }

// Sums a fan of triangles from the first corner, positive when anticlockwise: the unit square
// gives (1 + 1) / 2 = 1, and -1 the other way round.
float SignedArea(std::span<const Vec2> corners) {
  float twice = 0;
  for (size_t i = 1; i + 1 < corners.size(); ++i) twice += Side(corners[0], corners[i], corners[i + 1]);
  return twice / 2;
}

bool HasExtent(std::span<const Vec2> corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    // Negated rather than written with <, so that a NaN length fails too.
    if (!(Distance(corners[i], After(corners, i)) >= kSmallestSize)) return false;
  }
  return std::abs(SignedArea(corners)) >= kSmallestSize * kSmallestSize;
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
  Shape shape;
  shape.centre_ = centre;
  shape.radius_ = radius;
  shape.bounds_ = Rect::Around(centre, Vec2(2 * radius));
  shape.solid_ = radius >= kSmallestSize;
  return shape;
}

Shape Shape::Polygon(std::span<const Vec2> corners) {
  Shape shape;
  // Still empty, as solid_ starts out false.
  if (corners.size() < 3 || corners.size() > kMostCorners) return shape;
  shape.cornerCount_ = corners.size();
  if (SignedArea(corners) < 0) {
    std::ranges::reverse_copy(corners, shape.corners_.begin());
  } else {
    std::ranges::copy(corners, shape.corners_.begin());
  }
  shape.bounds_ = {corners[0], corners[0]};
  for (const Vec2 corner : corners) {
    shape.centre_ += corner / static_cast<float>(corners.size());
    shape.bounds_ = shape.bounds_.Union({corner, corner});
  }
  // A polygon that is too thin keeps its corners and bounds, but counts as empty.
  shape.solid_ = HasExtent(corners);
  return shape;
}

bool Shape::IsValidPolygon(std::span<const Vec2> corners) {
  const Shape shape = Polygon(corners);
  if (shape.IsEmpty()) return false;
  const std::span<const Vec2> outline = shape.Corners();
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto outside = [&](Vec2 corner) {
      // Side is twice a triangle's area, so the slack is an area too. It lets corners in line with
      // an edge pass despite rounding.
      return Side(outline[i], After(outline, i), corner) < -kSmallestSize * kSmallestSize;
    };
    if (std::ranges::any_of(outline, outside)) return false;
  }
  return true;
}

bool Shape::Contains(Vec2 point) const {
  // The box comes first, so that a point at the far end of the floats is never multiplied.
  if (!solid_ || !bounds_.Contains(point)) return false;
  if (IsCircle()) return Distance(point, centre_) <= radius_;
  for (size_t i = 0; i < cornerCount_; ++i) {
    // A point on an edge gives 0 and counts as inside.
    if (Side(corners_[i], After(Corners(), i), point) < 0) return false;
  }
  return true;
}

}  // namespace grubbin
