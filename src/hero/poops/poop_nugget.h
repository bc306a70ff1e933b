#pragma once

#include "hero/poop.h"

namespace grubbin {

/// What is left of a basic poop. It takes no orders: it roams around the hero and goes for the nearest enemy.
class Poop_Nugget : public Poop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, CooldownAfterAttacking_Enter, CooldownAfterAttacking_Update, Dead_Enter);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  /// Makes the nearest enemy its target, if that one can be fought.
  bool TakeDecisionAboutAttack(bool onlyStates) override;

  void FollowingPlayer_Enter();
  void FollowingPlayer_Update();
  void MoveToAttack_Enter();
  void Attacking_Enter();
  void Attacking_Update();

  float distanceToSeeEnemy = 3;

 private:
  bool StartRoaming();

  Ref<Node> targetPoint_;
  float idleTime_ = 0;
  bool idleMoving_ = false;
};

}  // namespace grubbin
