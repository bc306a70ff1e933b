#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace grubbin {

class Shape;
struct ColliderSlot;

/// An area that follows its node and takes its layer. It belongs to the nearest Body on the node or above it, and
/// without one it stands still. Switch it with SetEnabled.
class Collider : public Component {
 public:
  /// A trigger raises these after each physics step, for the colliders of every layer and for other triggers. It
  /// ignores one until its first activation has run, and raises no exit for one that is switched off.
  Event<Collider&> onTriggerEnter;
  Event<Collider&> onTriggerStay;
  Event<Collider&> onTriggerExit;

  void Describe(Fields& fields) override;

  /// A trigger blocks nothing, and rays pass through it.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  /// From the node, in its local units.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// Both are in world units and see the node where it is now. A collider that is switched off or inactive contains
  /// no point, but still has bounds.
  bool Contains(Vec2 point) const;
  Rect Bounds() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnTransformChanged() override;

 protected:
  void Reshape();

 private:
  friend class PhysicsWorld;

  /// Only the turn and scale of `toWorld` count.
  virtual Shape MakeShape(const Affine& toWorld) const = 0;
  Shape PresentShape() const;

  Vec2 offset_;
  bool isTrigger_ = false;
  ColliderSlot* slot_ = nullptr;  // While it is switched on.
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  Shape MakeShape(const Affine& toWorld) const override;

  Vec2 size_{1, 1};
};

/// Stays round: under an uneven scale it takes the larger one.
class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  /// In the node's local units.
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  Shape MakeShape(const Affine& toWorld) const override;

  float radius_ = 0.5f;
};

/// Convex, with three to eight points that run either way round. Any other outline is refused.
class PolygonCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

  void OnLoaded(std::string_view contentPath) override;

 private:
  Shape MakeShape(const Affine& toWorld) const override;

  std::vector<Vec2> points_;
};

}  // namespace grubbin
