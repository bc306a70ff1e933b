#pragma once

#include "engine/scene/node.h"

namespace grubbin {

/// Keeps a shadow under its object, upright however that turns.
class ShadowUnderObject : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override;
  void Update() override;
  void LateUpdate() override { GetNode().SetRotation(0); }

  Ref<Node> shadowTransformParent;

  Vec3 startOffset;
};

}  // namespace grubbin
