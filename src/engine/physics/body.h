#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Makes its node move by a velocity and stop at what its colliders meet. The colliders on the node and below it are
/// the body's, up to the next body. A body never turns, and comes to rest when it is switched off.
class Body : public Component {
 public:
  float mass = 1;
  /// Each step divides the velocity by 1 + linearDrag x the step's length, and then moves.
  float linearDrag = 0;

  void Describe(Fields& fields) override;

  /// The node's position: writing either one teleports the body.
  Vec2 Position() const;
  void SetPosition(Vec2 position);

  Vec2 Velocity() const { return velocity_; }
  /// A velocity or force that is not finite throws, and changes nothing.
  void SetVelocity(Vec2 velocity);
  /// Acts during the next step only.
  void AddForce(Vec2 force);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;

  Vec2 velocity_;
  Vec2 force_;
};

}  // namespace grubbin
