/*
 * Turns each force mode into one call on the body, scaled by frame time, mass or drag as needed.
 */
#include "core/physics_extensions.h"

#include "engine/base/time.h"
#include "engine/physics/body.h"

namespace grubbin {

void PhysicsExtensions::AddForce(Body& body, Vec2 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: return body.AddForce(force);
    // An impulse of 2 becomes a force of 120 at 60 frames a second.
    case ForceMode::Impulse: return body.AddForce(force / kFrameTime);
    case ForceMode::Acceleration: return body.AddForce(force * body.mass);
    case ForceMode::VelocityChange: return body.SetVelocity(force * body.mass / kFrameTime / body.linearDrag);
  }
}

}  // namespace grubbin
