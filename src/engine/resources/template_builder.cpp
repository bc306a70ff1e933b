/*
 * Turns a parsed file and its chain of bases into a tree of template nodes, in two stages.
 * BuildStructure merges the descriptions into a NodePlan that points into the parsed data, then
 * Build makes nodes and components from it and notes each component with its plan in components_.
 * LoadFields works through that list, so it must come after BuildStructure, while the tree and the
 * parsed files are still alive. A DataError ends just the step that Reporting wraps.
 */
#include "engine/resources/template_builder.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

// The range message in ApplyProperty spells out 31 and has to change along with this number.
constexpr int kLayerCount = 32;

// Catches DataError alone; an exception of another type leaves the builder.
template <class Step>
void Reporting(Step step) {
  try {
    step();
  } catch (const DataError& error) {
    ReportProblemText(error.what());
  }
}

bool IsRemoval(const Data& data) { return data.IsScalar() && data.AsText() == "removed"; }

void ApplyProperty(Node& node, const Data& property) {
  const std::string& key = property.Key();
  if (key == "position") {
    node.SetLocalPosition3(ReadAs<Vec3>(property));
  } else if (key == "rotation") {
    node.SetLocalRotation(property.AsFloat());
  } else if (key == "scale") {
    node.SetLocalScale(property.IsList() ? ReadAs<Vec2>(property) : Vec2(property.AsFloat()));
  } else if (key == "active") {
    node.SetActive(property.AsBool());
  } else if (key == "layer") {
    if (property.AsInt() < 0 || property.AsInt() >= kLayerCount) property.Fail("must be from 0 to 31");
    node.SetLayer(property.AsInt());
  } else {
    property.Fail("unknown key; a node has base, position, rotation, scale, active, layer, components and children");
  }
}

}  // namespace

std::shared_ptr<Node> TemplateBuilder::BuildStructure(const Data& file) {
  NodePlan plan;
  openBases_ = {&file};
  Reporting([&] { Merge(plan, file); });

  // The root is named after the last part of the path: "props/crate" gives "crate". Without a
  // slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole path.
  auto root = Node::MakeRoot(contentPath_.substr(contentPath_.rfind('/') + 1), true);
  Build(*root, plan);
  return root;
}

void TemplateBuilder::Merge(NodePlan& plan, const Data& description) {
  // Bases go in first, so that the entries below overwrite what they set. With layer 3 in the base
  // and 5 here, the plan holds just the 5.
  if (const Data* base = description.Find("base")) Reporting([&] { MergeBase(plan, *base); });
  for (const Data& entry : description.Entries()) {
    if (entry.Key() == "components") {
      Reporting([&] { MergeComponents(plan, entry); });
    } else if (entry.Key() == "children") {
      Reporting([&] { MergeChildren(plan, entry); });
    } else if (entry.Key() != "base") {
      plan.properties[entry.Key()] = &entry;
    }
  }
}

void TemplateBuilder::MergeBase(NodePlan& plan, const Data& base) {
  if (base.IsList()) {
    // Merged in list order, so where two bases set the same property, the later one wins.
    for (const Data& each : base.Items()) MergeBase(plan, each);
    return;
  }
  const Data* file = Resources::LoadData(base.AsText());
  if (!file) base.Fail(fmt::format("there is no template '{}'", base.AsText()));
  // Holds just the files being merged right now, so two branches may share a base, while a base
  // that leads back to an open file is refused before it recurses forever.
  if (Contains(openBases_, file)) base.Fail(fmt::format("'{}' is its own base", base.AsText()));

  openBases_.push_back(file);
  Reporting([&] { Merge(plan, *file); });
  openBases_.pop_back();
}

void TemplateBuilder::MergeChildren(NodePlan& plan, const Data& children) {
  for (const Data& description : children.Entries()) {
    Reporting([&] {
      const auto child = std::ranges::find(plan.children, description.Key(), &NodePlan::name);
      const bool inherited = child != plan.children.end();
      if (!IsRemoval(description)) {
        // An inherited child keeps its place and is merged over; a new one goes to the end. A base
        // named by the child's own description is laid over the inherited child too.
        return Merge(inherited ? *child : plan.children.emplace_back(NodePlan{description.Key()}), description);
      }
      if (!inherited) description.Fail("the base has no such child");
      plan.children.erase(child);
    });
  }
}

// Components named here come first, in their written order, followed by the inherited ones that
// were not named. A base with A, B, C and a file naming C, D give C, D, A, B.
void TemplateBuilder::MergeComponents(NodePlan& plan, const Data& components) {
  std::vector<ComponentPlan> own;
  for (const Data& description : components.Entries()) {
    Reporting([&] {
      const ComponentType* type = Resources::Registry().Find(description.Key());
      if (!type) description.Fail("unknown component class");

      ComponentPlan component = TakeInherited(plan.components, *type);
      if (IsRemoval(description)) {
        // TakeInherited leaves the source null when it found nothing to take over. What it did
        // find has already left the plan, so returning here completes the removal.
        if (!component.source) description.Fail("the base has no such component");
        return;
      }
      component.source = &description;
      for (const Data& field : description.Entries()) component.fields[field.Key()] = &field;
      own.push_back(std::move(component));
    });
  }
  plan.components.insert(plan.components.begin(), own.begin(), own.end());
}

// A class takes over from the same class or from one of its base classes, so a base template can hold what all of a
// family's kinds share.
TemplateBuilder::ComponentPlan TemplateBuilder::TakeInherited(std::vector<ComponentPlan>& inherited,
                                                              const ComponentType& type) {
  auto match = std::ranges::find(inherited, &type, &ComponentPlan::type);
  if (match == inherited.end() && !inherited.empty() && type.create) {
    // The `includes` test needs an object, so one is made for the comparison and dropped. An
    // abstract class cannot supply one and matches just its own class.
    const auto sample = type.create();
    match = std::ranges::find_if(inherited, [&](const ComponentPlan& plan) { return plan.type->includes(*sample); });
  }
  if (match == inherited.end()) return {&type, nullptr};

  ComponentPlan taken{&type, match->source, std::move(match->fields)};
  inherited.erase(match);
  return taken;
}

void TemplateBuilder::Build(Node& node, const NodePlan& plan) {
  for (const auto& [key, property] : plan.properties) Reporting([&] { ApplyProperty(node, *property); });
  for (const ComponentPlan& component : plan.components) {
    Reporting([&] {
      // An abstract class may stand in a base; it is a fault only if no concrete class has taken
      // it over by the end of the merge.
      if (!component.type->create) component.source->Fail("is only a base class");
      components_.emplace_back(&node.Attach(*component.type), component);
    });
  }
  for (const NodePlan& childPlan : plan.children) {
    Node& child = node.AddChild(childPlan.name);
    // Set before the child's own properties are applied, so the parent's layer is a default that a
    // "layer" key overrides.
    child.SetLayer(node.Layer());
    Build(child, childPlan);
  }
}

void TemplateBuilder::LoadFields() {
  for (const auto& [component, plan] : components_) {
    Fields fields;
    component->Describe(fields);
    for (const auto& [key, value] : plan.fields) {
      Reporting([&] {
        // "enabled" belongs to the component itself and is not among its described fields. No hook
        // runs here, since a template's component is never created.
        key == "enabled" ? component->SetEnabled(value->AsBool()) : fields.Load(*value, &component->GetNode());
      });
    }
  }
  // A second pass, so that a component's OnLoaded can rely on the fields of the whole tree having
  // been read.
  for (const auto& [component, plan] : components_) {
    try {
      component->OnLoaded(contentPath_);
    } catch (const std::exception& error) {
      ReportProblem("{}: {} (in {})", plan.source->Where(), error.what(), contentPath_);
    }
  }
}

}  // namespace grubbin
