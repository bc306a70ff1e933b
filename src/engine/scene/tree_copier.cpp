/*
 * Copies a subtree in two passes and then wakes it. The first pass builds nodes and components and
 * records each original with its copy; the second fills in the components' fields, using those
 * pairs to redirect references. Hooks wait for the final activity refresh, when everything is in
 * place.
 */
#include "engine/scene/tree_copier.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace grubbin {

Node& TreeCopier::CopyStructure(const Node& original, Node& parent) { return CopyNode(original, parent, nullptr); }

Node& TreeCopier::CopyNode(const Node& original, Node& parent, const Node* top) {
  Node& copy = parent.AddChild(original.name_);
  copy.localPosition_ = original.localPosition_;
  copy.localDepth_ = original.localDepth_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  counterparts_.emplace_back(&original, &copy);

  for (const auto& component : original.components_) {
    Component& twin = copy.AttachCopyOf(*component);
    counterparts_.emplace_back(component.get(), &twin);
    components_.emplace_back(component.get(), &twin);
  }
  // The copy may be going somewhere inside the original, where it must not be copied again.
  if (!top) top = &copy;
  for (const auto& child : original.children_) {
    if (child.get() != top) CopyNode(*child, copy, top);
  }
  return copy;
}

void TreeCopier::CopyFields() {
  // CounterpartOf does a binary search, so the pairs must be sorted before any field is copied.
  std::ranges::sort(counterparts_);
  Fields from;
  Fields to;
  for (const auto& [original, copy] : components_) {
    from.Clear();
    to.Clear();
    original->Describe(from);
    copy->Describe(to);
    to.CopyFrom(from, *this);
  }
}

Object* TreeCopier::CounterpartOf(Object* original) const {
  const auto found = std::ranges::lower_bound(counterparts_, original, {}, [](const auto& pair) { return pair.first; });
  // Null is never recorded as an original, so it comes back as null.
  return found != counterparts_.end() && found->first == original ? found->second : original;
}

Node& TreeCopier::Instantiate(const Node& original, Node& parent) {
  TreeCopier copier;
  Node& copy = copier.CopyStructure(original, parent);
  copier.CopyFields();
  copy.RefreshActivity();
  return copy;
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
  return &TreeCopier::Instantiate(*original, parent ? *parent : Stage::Root());
}

}  // namespace grubbin
