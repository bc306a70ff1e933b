#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Always knows where its nearest prey is, and runs at it in bursts.
class Enemy_Psychopoop : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Cooldown_Enter);

  Enemy_Psychopoop()
      : PatrollingEnemy({.waitsWhileOffScreen = true, .keenSight = KeenSight::Never, .isJittery = true}) {}

  bool TakeDecisionAboutSee() override;

  Sequence Summon_Enter() override;
  void WalkAndAttack_Enter() override;
  void WalkAndAttack_Update() override;
  void Cooldown_Update() override;

  /// What is left of the burst.
  float chaseTime = 0;
};

}  // namespace grubbin
