/*
 * Sets the node's scale from the aspect ratio on first activation and again after each resize.
 */
#pragma once

#include "engine/scene/node.h"

namespace grubbin {

/// Shrinks its node on a narrow screen.
class RescaleInterface : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override { FitScale(); }
  void OnScreenResized() override { FitScale(); }

  float CalculateScate() const;
  // Replaces the node's local scale, so a scale set elsewhere is lost.
  void FitScale() { GetNode().SetLocalScale(CalculateScate()); }

  float ratioMin = 1.333f;
  float ratioNorm = 1.666f;
  float rescaleDownMax = 0.1f;
};

}  // namespace grubbin
