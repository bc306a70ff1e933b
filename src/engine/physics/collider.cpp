/*
 * Turns box, circle and polygon settings into a Shape for the physics world. A setter or a
 * transform change only marks the collider's slot, and the world asks for the shape when it next
 * catches up. Shapes hold the node's turn and scale but not its place, so Contains and Bounds
 * bring in the node's position; they build the shape anew and need no catching up.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/shape.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

// The corners stay relative to the node, because the origin of `toWorld` is left out. More points
// than the array holds give a default Shape.
Shape PolygonShape(std::span<const Vec2> points, Vec2 offset, const Affine& toWorld) {
  if (points.size() > Shape::kMostCorners) return {};
  std::array<Vec2, Shape::kMostCorners> corners;
  std::ranges::transform(points, corners.begin(), [&](Vec2 point) { return toWorld.Vector(point + offset); });
  return Shape::Polygon(std::span(corners).first(points.size()));
}

void CheckOutline(std::span<const Vec2> points) {
  if (Shape::IsValidPolygon(points)) return;
  throw std::invalid_argument(fmt::format("a polygon must be convex, with 3 to {} points", Shape::kMostCorners));
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields("offset", offset_);
  fields("isTrigger", isTrigger_);
}

void Collider::SetTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  Reshape();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}

bool Collider::Contains(Vec2 point) const {
  return IsActiveAndEnabled() && PresentShape().Contains(point - GetNode().Position());
}

Rect Collider::Bounds() const { return PresentShape().BoundsAt(GetNode().Position()); }

void Collider::OnEnabled() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisabled() { PhysicsWorld::Current().Remove(*this); }

void Collider::OnTransformChanged() {
  // Without a slot there is nothing to mark: switching on marks the collider anyway.
  if (slot_) PhysicsWorld::Current().MarkMoved(*slot_);
}

void Collider::Reshape() {
  if (slot_) PhysicsWorld::Current().MarkReshaped(*slot_);
}

Shape Collider::PresentShape() const { return MakeShape(GetNode().WorldTransform()); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size_);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  Reshape();
}

Shape BoxCollider::MakeShape(const Affine& toWorld) const {
  // A size of 4 by 2 gives corners from -2, -1 to 2, 1, before the offset.
  const Vec2 half = size_ / 2.0f;
  return PolygonShape(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}, Offset(), toWorld);
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius_);
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

Shape CircleCollider::MakeShape(const Affine& toWorld) const {
  // A radius of 0.5 under a scale of 2 by 3 becomes 1.5.
  const float scale = std::max(Length(toWorld.x), Length(toWorld.y));
  return Shape::Circle(toWorld.Vector(Offset()), radius_ * scale);
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("points", points_);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  CheckOutline(points);
  points_ = std::move(points);
  Reshape();
}

// Loading fills points_ through Describe, past the check in SetPoints, so the outline is checked
// here.
void PolygonCollider::OnLoaded(std::string_view) { CheckOutline(points_); }

Shape PolygonCollider::MakeShape(const Affine& toWorld) const { return PolygonShape(points_, Offset(), toWorld); }

}  // namespace grubbin
