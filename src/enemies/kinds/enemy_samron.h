#pragma once

#include "enemies/timed_attack_enemy.h"

namespace grubbin {

/// Stays where it is and minds its own business, until somebody hits it.
class Enemy_Samron : public TimedAttackEnemy {
 public:
  GRUBBIN_BIND_STATES(State, ChamberPatrolIdle_Enter, Frozen_Enter, Attack_Enter, Attack_Update, Dead_Enter);

  Enemy_Samron() : TimedAttackEnemy({.keenSight = KeenSight::Never, .hasOwnPace = false}, kEventDelay) {}

  void AwareOfTarget_Enter() override { ChangeState(State::WalkAndAttack); }
  void WalkAndAttack_Enter() override { ChangeState(State::Attack); }

 private:
  static constexpr float kEventDelay = 0.28f;

  bool StepAttack(float deltaTime) override {
    StepAttackEvent(deltaTime);
    return StepAttackAnimation(deltaTime);
  }
};

}  // namespace grubbin
