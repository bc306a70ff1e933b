#pragma once

#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace grubbin {

class Component;
class Node;

/// Copies subtrees without running any hook, and knows afterwards which copy stands for which original.
class TreeCopier {
 public:
  /// Returns the copy, which is not yet active.
  Node& CopyStructure(const Node& original, Node& parent);
  /// Once all the structure is there, so that references between the subtrees can be followed.
  void CopyFields();

  /// The copy of `original`, or `original` itself when it lies outside what was copied.
  Object* CounterpartOf(Object* original) const;

  static Node& Instantiate(const Node& original, Node& parent);

 private:
  Node& CopyNode(const Node& original, Node& parent, const Node* top);

  std::vector<std::pair<const Object*, Object*>> counterparts_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace grubbin
