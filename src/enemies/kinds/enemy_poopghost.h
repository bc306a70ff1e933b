/*
 * Adds a vanishing approach to the patrol pattern, with a sound that the patrol updates keep
 * alive. Disappear_Enter runs the whole absence and hands over to ComeBack at its end.
 */
#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Never walks up to its prey: it vanishes, and comes back beside it.
class Enemy_Poopghost : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  // The next patrol point is picked on entering idle, and the idle time stands still while it is
  // off screen.
  Enemy_Poopghost()
      : PatrollingEnemy({.pointChoice = PointChoice::OnIdleEntry,
                         .waitsWhileOffScreen = true,
                         .keenSight = KeenSight::InChase,
                         .prepareAnimation = ""}) {}

  void Describe(Fields& fields) override;
  void PlayIdleSound();
  void StopIdleSound();

  void ChamberPatrolIdle_Update() override;
  void ChamberPatrolWalk_Update() override;
  void AwareOfTarget_Enter() override;
  void WalkAndAttack_Update() override;
  Sequence Disappear_Enter() override;

  // Counted from the end of the vanishing clip.
  float disappearTotalTime = 2;

 private:
  void ComeBack();
};

}  // namespace grubbin
