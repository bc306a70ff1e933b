#pragma once

#include "engine/scene/node.h"

namespace grubbin {

/// Lifts the pictures and texts on and below its node into the interface's sorting layer, so that a screen states its
/// order once and its parts only theirs within it. What is in that layer already keeps its order.
class InterfaceSorting : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;

  int sortingOrder = 0;
};

}  // namespace grubbin
