#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace grubbin {

/// How much of one light gets past the casters around it, by direction and distance.
class ShadowFan {
 public:
  ShadowFan(Vec2 centre, float reach, std::span<const Rect> casters);

  /// 1 in the open; `offset` is from the light's centre.
  float Visibility(Vec2 offset) const;

 private:
  static constexpr int kRays = 384;
  static constexpr int kRings = 24;
  using Ray = std::array<float, kRings>;

  bool Block(Rect box, std::array<float, kRays>& distances) const;
  void Soften();

  float reach_;
  bool blocked_ = false;
  std::array<Ray, kRays> rays_;
};

}  // namespace grubbin
