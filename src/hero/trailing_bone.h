#pragma once

#include "core/display_components.h"

namespace grubbin {

/// A bone that is dragged along by the node it is connected to, as if on a string of its authored length.
class TrailingBone : public BoneRotate {
 public:
  void OnCreated() override;
  void FixedUpdate() override;

  void ResetBoneToStartOffset(Vec2 position);

 private:
  float length_ = 0;
  /// In the world, where it stays while its parent moves and the string is slack.
  Vec2 place_{0};
};

}  // namespace grubbin
