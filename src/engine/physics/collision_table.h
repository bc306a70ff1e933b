#pragma once

#include <array>

#include "engine/physics/layer_mask.h"
#include "engine/physics/solver.h"

namespace grubbin {

/// Which layers block each other. A layer that the table does not name blocks nothing.
class CollisionTable {
 public:
  /// From the content's "Physics/collisions", a list of pairs of layers.
  static CollisionTable Load();

  LayerMask CollidesWith(int layer) const;
  LayerMask CollidingLayers() const { return collidingLayers_; }

 private:
  void Allow(int first, int second);

  std::array<LayerMask, Solver::kLayerCount> masks_{};
  LayerMask collidingLayers_ = 0;
};

}  // namespace grubbin
