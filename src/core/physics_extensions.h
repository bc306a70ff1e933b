#pragma once

#include "engine/base/math.h"

namespace grubbin {

class Body;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

namespace PhysicsExtensions {

/// `VelocityChange` sets the velocity, to force x mass x 60 / drag. Every walking speed rests on that formula.
void AddForce(Body& body, Vec2 force, ForceMode mode = ForceMode::VelocityChange);
inline void AddForce(Body& body, float x, float y, ForceMode mode) { AddForce(body, Vec2(x, y), mode); }

}  // namespace PhysicsExtensions
}  // namespace grubbin
