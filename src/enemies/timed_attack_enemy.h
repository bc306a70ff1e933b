#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// A kind that counts its attack frame by frame: "prepare", the attack event a little later, "attack", and again for
/// as long as its target stays in range. A pause stops that even for an actor.
class TimedAttackEnemy : public PatrollingEnemy {
 public:
  void Attack_Enter() override;
  void Attack_Update() override;

  void ResetAttackEvent();

  float animTimerPrepare = 0;
  float attackEventTimer = 0;
  bool atackEventFired = false;
  /// 0 until "attack" has started.
  float animTimerAttack = 0;

 protected:
  TimedAttackEnemy(PatrolHabits habits, float eventDelay) : PatrollingEnemy(habits), eventDelay_(eventDelay) {}

  /// One frame after "prepare". Tells whether the cycle is over.
  virtual bool StepAttack(float deltaTime) = 0;
  virtual void OnTargetOutOfRange() { ChangeState(State::ChamberPatrolIdle); }

  /// Runs the attack event when it is due, and tells whether it has run in this cycle.
  bool StepAttackEvent(float deltaTime);
  /// Starts "attack" if need be, and tells whether it has run out.
  bool StepAttackAnimation(float deltaTime);

 private:
  void BeginCycle();

  float eventDelay_;
};

}  // namespace grubbin
