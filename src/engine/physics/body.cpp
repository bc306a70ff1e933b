/*
 * Keeps a body's velocity and pending force, and leaves the moving to PhysicsWorld, which holds
 * the body from OnEnabled to OnDisabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

Vec2 Checked(Vec2 value, std::string_view what) {
  if (!IsFinite(value)) throw std::invalid_argument(fmt::format("A body was given a {} that is not finite", what));
  return value;
}

}  // namespace

void Body::Describe(Fields& fields) {
  fields("mass", mass);
  fields("linearDrag", linearDrag);
}

Vec2 Body::Position() const { return GetNode().Position(); }

void Body::SetPosition(Vec2 position) { GetNode().SetPosition(position); }

void Body::SetVelocity(Vec2 velocity) { velocity_ = Checked(velocity, "velocity"); }

// Forces add up until PhysicsWorld::MoveBodies spends and clears them.
void Body::AddForce(Vec2 force) { force_ += Checked(force, "force"); }

void Body::OnEnabled() { PhysicsWorld::Current().Add(*this); }

void Body::OnDisabled() {
  PhysicsWorld::Current().Remove(*this);
  // Cleared so that nothing carries over to the next time it is switched on.
  velocity_ = force_ = {};
}

}  // namespace grubbin
