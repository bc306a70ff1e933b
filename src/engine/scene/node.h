#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/ref.h"

namespace grubbin {

/// Which of a node's two placements stays as it is when the node gets another parent.
enum class Keep { WorldTransform, LocalTransform };

/// An object of the scene: a name, a transform, children and components. A parent owns its children. The nodes of a
/// template form the same kind of tree, but one that is never active and gets no hooks.
class Node final : public Object, public std::enable_shared_from_this<Node> {
  struct Passkey {};

 public:
  /// An empty node at its parent's origin; with no parent, at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  Node(Passkey, std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to here, for messages.
  std::string Path() const;
  bool IsTemplate() const { return isTemplate_; }

  /// Decides what it collides with and which camera draws it. Children do not follow a change.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  // Hierarchy

  Ref<Node> Parent() const;
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldTransform);
  /// A copy of the list, so a loop may change the hierarchy.
  std::vector<Ref<Node>> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const { return children_.at(index).get(); }
  /// Follows a path such as "Helpers/ActionPoint" or "../Mesh", through inactive nodes too. "." is this node.
  Ref<Node> Find(std::string_view path) const;
  /// Also true for the node itself.
  bool IsWithin(const Node& ancestor) const;

  // Activity

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the hooks that are due inside the call. Deactivating stops the sequences of the whole subtree.
  void SetActive(bool active);

  /// Destroys the subtree at the end of this frame.
  void Destroy();
  /// Lets it outlive scene loads. It may still be given a parent: a load takes it off one that is about to go.
  void KeepAcrossScenes();

  // Transform. Rotations are in degrees, anticlockwise. Depth (z) adds up from parent to child and is never scaled.

  Vec2 LocalPosition() const { return localPosition_; }
  float LocalDepth() const { return localDepth_; }
  Vec3 LocalPosition3() const { return {localPosition_, localDepth_}; }
  float LocalRotation() const { return localRotation_; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalDepth(float depth) { localDepth_ = depth; }
  void SetLocalPosition3(Vec3 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  const Affine& WorldTransform() const {
    if (worldIsStale_) RefreshWorldTransform();
    return world_;
  }
  Vec2 Position() const { return WorldTransform().origin; }
  float Depth() const { return parent_ ? parent_->Depth() + localDepth_ : localDepth_; }
  Vec3 Position3() const { return {Position(), Depth()}; }
  /// The sum of the rotations and the product of the scales from the top down to here.
  float Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }
  Vec2 Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }
  void SetPosition(Vec2 position);
  void SetDepth(float depth) { localDepth_ = parent_ ? depth - parent_->Depth() : depth; }
  void SetPosition3(Vec3 position);
  void SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

  // Components. A search by class finds derived classes too.

  /// On an active node, runs its `OnCreated` before it returns.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    Component& component = Attach(ComponentTypeOf<T>());
    Wake(component);
    return static_cast<T*>(&component);
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  /// On this node or below it, inactive nodes included, parents first.
  template <class T>
  Ref<T> GetComponentInChildren() const {
    Ref<T> found = GetComponent<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetComponentInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> all;
    VisitComponents([&all](Component& component) {
      if (auto* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
    });
    return all;
  }

  /// On this node or above it, nearest first.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent_ ? found : parent_->GetComponentInParent<T>();
  }

  /// The component of the node at `path`; none when either is missing.
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> node = Find(path);
    return node ? node->GetComponent<T>() : nullptr;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

 private:
  friend class Stage;
  friend class TemplateBuilder;
  friend class TreeCopier;

  static std::shared_ptr<Node> MakeRoot(std::string name, bool isTemplate);
  /// Appends a child without running any hook.
  Node& AddChild(std::string name);
  /// Appends a component without running any hook.
  Component& Attach(const ComponentType& type);
  Component& AttachCopyOf(const Component& original);
  void Wake(Component& component);

  std::shared_ptr<Node> Detach();
  /// Brings the subtrees' activity in line with their flags, then runs the hooks that this calls for.
  static void RefreshActivity(std::span<Node* const> subtrees);
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& changed);
  static void DestroyNow(std::vector<std::shared_ptr<Node>> subtrees);
  void CollectDying(std::vector<std::shared_ptr<Node>>& dying);

  void InvalidateWorldTransform();
  void RefreshWorldTransform() const;

  template <class Visit>
  void VisitComponents(const Visit& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->VisitComponents(visit);
  }

  std::string name_;
  Node* parent_ = nullptr;
  // Shared only with the sequences that pin a node.
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 localPosition_{0};
  float localDepth_ = 0;
  float localRotation_ = 0;
  Vec2 localScale_{1};
  mutable Affine world_;
  mutable bool worldIsStale_ = true;
  bool hasTransformListener_ = false;

  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = false;
  bool isStageRoot_ = false;
  bool dying_ = false;
};

/// Copies a template or a live subtree under `parent` (the top of the scene when there is none) with the same name and
/// local transform. References inside the subtree point into the copy, and `OnCreated` has run when it returns.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});

/// Copies the component's whole node and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent = {}) {
  Node& node = original->GetNode();
  std::size_t index = 0;
  while (node.Components()[index].get() != original.Get()) ++index;
  return static_cast<T*>(Instantiate(Ref(&node), parent)->Components()[index].get());
}

}  // namespace grubbin
