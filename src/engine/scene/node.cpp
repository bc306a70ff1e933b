/*
 * Implements the node tree: ownership, activity, destruction and transforms. Parents own their
 * children through shared pointers, while parent_ is a plain back pointer that has to be cleared
 * by hand. Changes of activity are first collected for whole subtrees and then told to the
 * components, so hooks see a settled tree. World transforms are marked stale on a change and
 * worked out again by RefreshWorldTransform. Destruction goes through the same activity path
 * before it takes the tree apart.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/scene/stage.h"

namespace grubbin {
namespace {

PerRun<std::uint64_t> componentsMade{0};

float DividedOrKept(float wanted, float divisor, float kept) { return divisor != 0 ? wanted / divisor : kept; }

}  // namespace

Node::Node(Passkey, std::string name) : name_(std::move(name)) {}

// A child can outlive its parent if something else holds it, and must not keep a dangling pointer.
Node::~Node() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<Node> Node::MakeRoot(std::string name, bool isTemplate) {
  auto root = std::make_shared<Node>(Passkey{}, std::move(name));
  root->isTemplate_ = isTemplate;
  root->isStageRoot_ = !isTemplate;
  // Set directly, because CollectActivityChanges counts a node without a parent as inactive. A
  // template's root stays inactive, and so does what hangs below it.
  root->activeInHierarchy_ = !isTemplate;
  return root;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& owner = parent ? *parent : Stage::Root();
  Node& node = owner.AddChild(std::move(name));
  node.layer_ = owner.layer_;
  // Copied without running hooks, since a new node has no components yet.
  node.activeInHierarchy_ = owner.activeInHierarchy_;
  return &node;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_shared<Node>(Passkey{}, std::move(name)));
  child.parent_ = this;
  child.isTemplate_ = isTemplate_;
  return child;
}

std::string Node::Path() const {
  const Ref<Node> parent = Parent();
  return parent ? parent->Path() + "/" + name_ : name_;
}

void Node::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerRecursively(layer);
}

// The stage's root is hidden from callers, so a top-level node seems to have no parent and Path
// starts with its name.
Ref<Node> Node::Parent() const { return parent_ && !parent_->isStageRoot_ ? parent_ : nullptr; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& owner = parent ? *parent : Stage::Root();
  if (dying_ || &owner == parent_) return;
  // IsWithin also covers the node itself; a node under its own descendant would make a cycle.
  if (isTemplate_ || owner.isTemplate_ || owner.IsWithin(*this)) {
    throw std::logic_error(fmt::format("'{}' cannot become a child of '{}'", Path(), owner.Path()));
  }

  // Read while the old parent is still attached, since the world values depend on it.
  const Vec3 position = Position3();
  const float rotation = Rotation();
  const Vec2 scale = Scale();
  owner.children_.push_back(Detach());
  parent_ = &owner;
  InvalidateWorldTransform();
  if (keep == Keep::WorldTransform) {
    SetPosition3(position);
    SetRotation(rotation);
    const Vec2 inherited = owner.Scale();
    // World scale 6 under an owner of scale 2 gives a local 3. Under a scale of 0 no local value
    // could restore it, so the old one is kept.
    SetLocalScale(
        {DividedOrKept(scale.x, inherited.x, localScale_.x), DividedOrKept(scale.y, inherited.y, localScale_.y)});
  }
  // Comes last, so that hooks run by the new activity find the node already placed.
  RefreshActivity();
}

std::shared_ptr<Node> Node::Detach() {
  auto self = shared_from_this();
  // From the back, because it is mostly a node just made that moves.
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  // The base of a reverse iterator lies one past its element, hence the - 1: for a node at index 2
  // it is index 3. The node must be in the list.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), self).base() - 1);
  return self;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);

  Node* next = nullptr;
  if (step == ".") {
    next = const_cast<Node*>(this);
  } else if (step == "..") {
    // Uses parent_ and not Parent(), so "../Name" finds siblings at the top level as well.
    next = parent_;
  } else if (const auto child = std::ranges::find(children_, step, &Node::name_); child != children_.end()) {
    next = child->get();
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  Node* const self = this;
  RefreshActivity({&self, 1});
}

void Node::RefreshActivity(std::span<Node* const> subtrees) {
  std::vector<Component*> changed;
  for (Node* subtree : subtrees) subtree->CollectActivityChanges(changed);

  // Chosen before any hook runs: a parent that hides a child in its own `OnCreated` must not cost the child its one.
  std::vector<Component*> fresh;
  for (Component* component : changed) {
    // Sequences end with the node's activity and not in SyncRunning, because those of a merely
    // disabled component run on.
    if (!component->node_->activeInHierarchy_) {
      component->StopAllSequences();
    } else if (!component->created_) {
      fresh.push_back(component);
    }
  }
  // The whole batch is created before the first OnEnabled runs. SyncRunning then looks at the
  // state afresh, so a change made by one of these hooks is taken into account.
  for (Component* component : fresh) component->RunCreation();
  for (Component* component : changed) component->SyncRunning();
}

void Node::CollectActivityChanges(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  // If this node's state stays the same, so does that of its descendants, and the walk can stop.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->CollectActivityChanges(changed);
}

void Node::Destroy() {
  if (isTemplate_) throw std::logic_error(fmt::format("the template '{}' cannot be destroyed", Path()));
  Stage::DestroyLater(*this);
}

void Node::KeepAcrossScenes() { Stage::KeepAcrossScenes(*this); }

void Node::CollectDying(std::vector<std::shared_ptr<Node>>& dying) {
  // Nodes already marked are not added twice, but their children are still visited, so a repeated
  // call picks up just the newcomers.
  if (!std::exchange(dying_, true)) dying.push_back(shared_from_this());
  for (const auto& child : children_) child->CollectDying(dying);
}

void Node::DestroyNow(std::vector<std::shared_ptr<Node>> subtrees) {
  std::vector<std::shared_ptr<Node>> dying;
  std::vector<Node*> tops;
  for (const auto& subtree : subtrees) {
    subtree->CollectDying(dying);
    tops.push_back(subtree.get());
  }
  // Dying nodes count as inactive, so this stops their sequences and runs OnDisabled ahead of
  // OnDestroyed.
  RefreshActivity(tops);

  // A hook may hang further nodes under a dying one, and those go too.
  for (std::size_t told = 0; told < dying.size();) {
    for (; told < dying.size(); ++told) {
      const auto& components = dying[told]->components_;
      // Counted by index, because a hook may attach another component and make the list
      // reallocate.
      for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created_) component.Guarded([&component] { component.OnDestroyed(); });
      }
    }
    // With 3 nodes told and one added by a hook, `told` is 3 and the size 4, so the outer loop
    // runs again for the new one.
    for (Node* top : tops) top->CollectDying(dying);
  }

  for (Node* top : tops) {
    // A top inside another dying subtree needs no detaching; its parent's list is cleared below.
    if (top->parent_ && !top->parent_->dying_) top->Detach();
  }
  // `dying` shares ownership of the nodes, so clearing the lists frees none of them during the
  // loop.
  for (const auto& node : dying) {
    for (const auto& component : node->components_) component->Retire();
    node->Retire();
    node->parent_ = nullptr;
    node->children_.clear();
  }
}

void Node::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition_, position) != position) InvalidateWorldTransform();
}

void Node::SetLocalPosition3(Vec3 position) {
  SetLocalPosition(Vec2(position));
  // Depth is no part of the world transform, so changing it alone makes nothing stale.
  localDepth_ = position.z;
}

void Node::SetLocalRotation(float degrees) {
  if (std::exchange(localRotation_, degrees) != degrees) InvalidateWorldTransform();
}

void Node::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale_, scale) != scale) InvalidateWorldTransform();
}

void Node::SetPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->WorldTransform().InversePoint(position) : position);
}

void Node::SetPosition3(Vec3 position) {
  SetPosition(Vec2(position));
  SetDepth(position.z);
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::InvalidateWorldTransform() {
  if (std::exchange(worldIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidateWorldTransform();
  // Spares nodes without a listening component the loop; Attach sets the flag.
  if (!hasTransformListener_) return;
  for (const auto& component : components_) {
    if (component->created_ && component->type_->hasTransformChanged) component->OnTransformChanged();
  }
}

void Node::RefreshWorldTransform() const {
  const Affine local = Affine::From(localPosition_, localRotation_, localScale_);
  // The parent is read first: a fresh node under a stale parent would break the rule that
  // InvalidateWorldTransform stops by.
  world_ = parent_ ? parent_->WorldTransform() * local : local;
  worldIsStale_ = false;
}

// Runs no hooks. On a node that is already active, Wake has to follow once the component is set
// up.
Component& Node::Attach(const ComponentType& type) {
  if (!type.create) throw std::logic_error(fmt::format("{} is only a base class", type.name));
  Component& component = *components_.emplace_back(type.create());
  component.node_ = this;
  component.type_ = &type;
  component.creationOrder_ = ++*componentsMade;
  component.birthFrame_ = Time::Frame();
  hasTransformListener_ = hasTransformListener_ || type.hasTransformChanged;
  if (!isTemplate_) Stage::AddToIndex(component);
  return component;
}

Component& Node::AttachCopyOf(const Component& original) {
  Component& copy = Attach(*original.type_);
  // Written directly, as SetEnabled could run hooks. The described fields are not copied here.
  copy.enabled_ = original.enabled_;
  return copy;
}

// RefreshActivity tells only nodes whose activity changes, so a component added to an active node
// needs this call. On an inactive node, the first activation does the work.
void Node::Wake(Component& component) {
  if (!activeInHierarchy_) return;
  component.RunCreation();
  component.SyncRunning();
}

}  // namespace grubbin
