/*
 * Holds the settings and the running state of a patrolling enemy that fights through what it
 * spawns. `spawnedEnemies` ties the decisions together: both seeing and attacking are refused
 * while its living entries reach `maxSpawnedEnemies`.
 */
#pragma once

#include <vector>

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Dozes until it is hit, and then lets its Psychopoops do the fighting.
class Enemy_Fatorc : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, KillCelebrating_Enter);

  enum class MechanicType { SpawnPsychoppopsOnAttack, InfectDroppingObjectToTransformIntoPsychopoop };

  Enemy_Fatorc()
      : PatrollingEnemy({.pointChoice = PointChoice::OnWalkEntry, .keenSight = KeenSight::Never, .hasOwnPace = false}) {
  }

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  bool TakeDecisionAboutAttack(bool onlyStates) override;
  // Refused at the limit too, so that it does not leave its patrol for a target it may not attack.
  bool TakeDecisionAboutSee() override { return MaySpawn() && Enemy::TakeDecisionAboutSee(); }

  // Replaces the base update, which looks for targets and counts the idle time down; idling
  // therefore does not end by itself.
  void ChamberPatrolIdle_Update() override {}
  void WalkAndAttack_Enter() override;
  void WalkAndAttack_Update() override;
  void Attack_Enter() override;
  void Attack_Update() override;

  MechanicType mechanicType = MechanicType::SpawnPsychoppopsOnAttack;
  float distanceToAttack = 5;
  /// Holds only for a target that it does not touch.
  float spawnPsychopoopCooldown = 3;
  int maxSpawnedEnemies = 3;

  // Ready only below zero, not at zero.
  float lastAttackTimer = 0;
  std::vector<Ref<Enemy>> spawnedEnemies;
  Ref<TileObject> awareOftileObject;
  float prepareTime = 0;

 private:
  void OnGeneratedDelegate() override;
  // With a limit of 3, two living children allow another and three do not.
  bool MaySpawn() { return CountLiving(spawnedEnemies) < maxSpawnedEnemies; }
  void GoForNearestObject();
};

}  // namespace grubbin
