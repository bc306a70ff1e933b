#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/math.h"

namespace grubbin {

/// A smooth function through a few points, which never overshoots them and stays level outside them.
/// Two points make a straight line. Authored as `[[0, 0], [0.5, 1], [1, 0]]` or by one of the names below.
class Curve {
 public:
  /// The line from (0, 0) to (1, 1).
  Curve() : Curve({{0, 0}, {1, 1}}) {}
  Curve(std::initializer_list<Vec2> points) : Curve(std::vector<Vec2>(points)) {}
  /// Throws unless there is a point and x rises from each to the next.
  explicit Curve(const std::vector<Vec2>& points);

  static Curve EaseIn();
  static Curve EaseOut();
  static Curve EaseInOut();
  /// From 0 up to 1 and back, like a thrown stone.
  static Curve Arc();

  float Evaluate(float x) const;

 private:
  struct Key {
    Vec2 point;
    float slope;
  };

  static Curve WithSlopes(std::initializer_list<Key> keys);

  std::vector<Key> keys_;
};

}  // namespace grubbin
