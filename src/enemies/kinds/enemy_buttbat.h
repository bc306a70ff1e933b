#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Hovers in place until it sees somebody, and then darts at whoever that was.
class Enemy_Buttbat : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Buttbat()
      : PatrollingEnemy({.pointChoice = PointChoice::OnWalkEntry,
                         .keenSight = KeenSight::InChase,
                         .patrolAnimation = "idle",
                         .prepareAnimation = ""}) {}

  void Describe(Fields& fields) override;
  void AwareOfTarget_Enter() override;
  void WalkAndAttack_Update() override;

  float walkSpeedWhenStartAttacing = 1.5f;

  /// How long it has chased in all its life.
  float startMoveTimer = 0;

 private:
  float GetChaseSpeed() const override;
  void OnIdleTimeOver() override {}
};

}  // namespace grubbin
