/*
 * Keeps a world position of its own and moves it only when the connected node gets further away
 * than it was at creation.
 */
#include "hero/trailing_bone.h"

namespace grubbin {

void TrailingBone::OnCreated() {
  BoneRotate::OnCreated();
  place_ = GetNode().Position();
  length_ = Distance(place_, connectedTo->Position());
}

void TrailingBone::FixedUpdate() {
  const Vec2 leader = connectedTo->Position();
  // With a length of 2 and the leader 5 away, the bone ends 2 from the leader on the same line.
  if (Distance(leader, place_) > length_) place_ = leader + Normalized(place_ - leader) * length_;
  GetNode().SetPosition(place_);
  BoneRotate::FixedUpdate();
}

void TrailingBone::ResetBoneToStartOffset(Vec2 position) {
  BoneRotate::ResetBoneToStartOffset(position);
  // Without this, the next FixedUpdate would put the bone back where it was before the reset.
  place_ = GetNode().Position();
}

}  // namespace grubbin
