#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace grubbin {

/// On the main camera's node, it darkens the world toward the screen's edges.
class Vignette : public Component {
 public:
  static constexpr float kMaxPower = 6;

  void Describe(Fields& fields) override;
  void Update() override { VignettePower = std::clamp(VignettePower, 0.0f, kMaxPower); }

  /// From 0, no darkening, to kMaxPower.
  float VignettePower = 5;
};

}  // namespace grubbin
