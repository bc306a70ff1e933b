#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/ref.h"

namespace grubbin {

/// Where a ray met a collider. A miss has no collider, tests false, and all its numbers are 0.
struct RaycastHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // Of the ray's length.

  explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions to the colliders that are switched on. The answers see every node where it is now, without a step.
class Physics {
 public:
  /// The direction may have any length. A ray that starts inside a collider hits it there; one with no direction, or a
  /// distance of 0 or less, hits nothing.
  static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = kAllLayers);
  /// One hit for each collider, the nearest first.
  static std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers = kAllLayers);

  /// The first hit on the way from one point to the other.
  static RaycastHit Linecast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);

  /// The engine's call in each frame: moves the bodies, then raises the trigger events.
  static void Step();
};

}  // namespace grubbin
