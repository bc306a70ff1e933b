/*
 * Declares the builder and the plans it merges files into; the plans point into parsed data that
 * they do not own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"

namespace grubbin {

class Component;
class Data;
class Node;
struct ComponentType;

/// Turns one file, merged with its bases, into a template. It reports each fault and goes on with the rest.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string contentPath) : contentPath_(std::move(contentPath)) {}

  std::shared_ptr<Node> BuildStructure(const Data& file);
  void LoadFields();

 private:
  struct ComponentPlan {
    const ComponentType* type;
    // The description that last named this component, used to place error messages; null if
    // nothing was inherited and none is set yet.
    const Data* source;
    OrderedMap<const Data*> fields;
  };

  // A node as merged so far, before any real node exists; values from later descriptions replace
  // earlier ones.
  struct NodePlan {
    std::string name;
    OrderedMap<const Data*> properties;
    std::vector<ComponentPlan> components;
    std::vector<NodePlan> children;
  };

  void Merge(NodePlan& plan, const Data& description);
  void MergeBase(NodePlan& plan, const Data& base);
  void MergeChildren(NodePlan& plan, const Data& children);
  static void MergeComponents(NodePlan& plan, const Data& components);
  static ComponentPlan TakeInherited(std::vector<ComponentPlan>& inherited, const ComponentType& type);
  void Build(Node& node, const NodePlan& plan);

  std::string contentPath_;
  // The files whose merge is in progress, outermost first.
  std::vector<const Data*> openBases_;
  // Filled by Build, read by LoadFields.
  std::vector<std::pair<Component*, ComponentPlan>> components_;
};

}  // namespace grubbin
