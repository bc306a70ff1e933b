/*
 * Builds a piecewise cubic from points and a slope at each of them, and evaluates it. The public
 * constructor checks the points and derives the slopes; the named curves bypass it and set their
 * slopes directly. Evaluate relies on keys that are not empty and whose x rises, since it searches
 * them by halves and divides by the distance between neighbours.
 */
#include "engine/base/curve.h"

#include <stdexcept>

namespace grubbin {
namespace {

float Slope(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

// The harmonic mean keeps a rising stretch rising; a peak or a valley is level.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

Curve::Curve(const std::vector<Vec2>& points) {
  const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
  if (points.empty() || std::ranges::adjacent_find(points, outOfOrder) != points.end()) {
    throw std::invalid_argument("a curve needs points whose x rises");
  }
  for (const Vec2 point : points) keys_.push_back({point, 0});
  if (points.size() == 1) return;

  const std::size_t last = points.size() - 1;
  keys_.front().slope = Slope(points[0], points[1]);
  keys_.back().slope = Slope(points[last - 1], points[last]);
  // An inner slope blends those of the two stretches beside it: 1 and 3 give 1.5, while 2 and -2
  // give 0.
  for (std::size_t i = 1; i < last; ++i) {
    keys_[i].slope = SlopeBetween(Slope(points[i - 1], points[i]), Slope(points[i], points[i + 1]));
  }
}

Curve Curve::WithSlopes(std::initializer_list<Key> keys) {
  Curve curve;
  curve.keys_ = keys;
  return curve;
}

// With these end slopes the cubic reduces to t * t.
Curve Curve::EaseIn() { return WithSlopes({{{0, 0}, 0}, {{1, 1}, 2}}); }
Curve Curve::EaseOut() { return WithSlopes({{{0, 0}, 2}, {{1, 1}, 0}}); }
Curve Curve::EaseInOut() { return WithSlopes({{{0, 0}, 0}, {{1, 1}, 0}}); }
// Reduces to 4 * t * (1 - t), which reaches 1 at t = 0.5.
Curve Curve::Arc() { return WithSlopes({{{0, 0}, 4}, {{1, 0}, -4}}); }

float Curve::Evaluate(float x) const {
  // Finds the first key beyond x, so an x exactly on an inner key starts the stretch to its right,
  // with t = 0.
  const auto next = std::ranges::upper_bound(keys_, x, {}, [](const Key& key) { return key.point.x; });
  if (next == keys_.begin()) return keys_.front().point.y;
  if (next == keys_.end()) return keys_.back().point.y;

  const Key& from = *(next - 1);
  const float width = next->point.x - from.point.x;
  const float t = (x - from.point.x) / width;
  const float rest = 1 - t;
  // The Lerp alone would be level at both ends; the second term adds the slopes and vanishes at t
  // = 0 and t = 1, so the keys are met exactly.
  return Lerp(from.point.y, next->point.y, t * t * (3 - 2 * t)) +
         width * t * rest * (from.slope * rest - next->slope * t);
}

}  // namespace grubbin
