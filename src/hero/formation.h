#pragma once

#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

/// The places of the squad behind the hero: a set of slot nodes for each size, which poops follow as they move.
class Formation : public SingletonBehaviour<Formation> {
 public:
  static constexpr int unitsMax = 15;

  void OnCreated() override;

  void SetTransformFromPlayerAnus();
  /// The slot, pulled in where a wall is in the way. In a squad beyond `unitsMax` some poops share one.
  Ref<Node> GetTransformInFormation(int idx, int size);
  void ResetFormationTransforms();

 private:
  struct Slot {
    Ref<Node> node;
    Vec2 offset;
  };

  std::vector<std::vector<Slot>> formations_;
};

}  // namespace grubbin
