/*
 * Implements the loop of idling, wandering and striking, with PatrolHabits choosing the variants.
 * Idling runs `idleTimer` down and then walks to `patrolPosition` or idles again; a walk ends at
 * its point or when a target is seen. `pointChoice` settles which single step picks the point.
 * Derived kinds bend the loop through OnIdleTimeOver, OnPatrolPointReached and GetChaseSpeed.
 */
#include "enemies/patrolling_enemy.h"

#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kShortestWalk = 1;

}  // namespace

void PatrollingEnemy::Describe(Fields& fields) {
  Enemy::Describe(fields);
  fields("maxDistanceFromStartPosition", maxDistanceFromStartPosition);
  // A field that does nothing for this kind is refused like any unknown key.
  if (habits_.hasOwnPace) fields("walkSpeedWhenAttacing", walkSpeedWhenAttacing);
  if (habits_.isJittery) fields("speedInterval", speedInterval);
  if (habits_.keenSight != KeenSight::Never) fields("distanceToSeeWhenAttacking", distanceToSeeWhenAttacking);
}

float PatrollingEnemy::GetTileObjectSpeed() {
  if (!habits_.hasOwnPace) return Enemy::GetTileObjectSpeed();
  float pace = IsIn(State::WalkAndAttack) ? GetChaseSpeed() : walkSpeed;
  // Drawn anew on each call. With a chase speed of 1.2 and an interval of 0.1, the factor lies
  // between 1.1 and 1.3.
  if (habits_.isJittery) pace += Random::Range(-speedInterval, speedInterval);
  return pace * Enemy::GetTileObjectSpeed();
}

float PatrollingEnemy::GetDistanceToSee() {
  const bool keen = (habits_.keenSight != KeenSight::Never && IsIn(State::WalkAndAttack)) ||
                    (habits_.keenSight == KeenSight::InChaseAndAttack && IsIn(State::Attack));
  return keen ? distanceToSeeWhenAttacking : distanceToSee;
}

void PatrollingEnemy::ChamberPatrolIdle_Enter() {
  Enemy::ChamberPatrolIdle_Enter();
  idleTimer = Globals::RandomFromTheRange(habits_.idleTime);
  if (habits_.pointChoice == PointChoice::OnIdleEntry) ChoosePatrolPoint();
}

void PatrollingEnemy::ChamberPatrolIdle_Update() {
  // The look comes first, so an enemy that waits off screen still notices targets; only its idle
  // time is held.
  if (NoticeTarget() || (habits_.waitsWhileOffScreen && !isVisibleOnScreen)) return;
  idleTimer -= GameDeltaTime();
  if (idleTimer >= 0) return;
  idleTimer = 0;
  OnIdleTimeOver();
}

void PatrollingEnemy::OnIdleTimeOver() {
  if (habits_.pointChoice == PointChoice::WhenIdleEnds) ChoosePatrolPoint();
  // With OnWalkEntry the point is still that of the last walk, so its distance says nothing yet
  // and the test is skipped.
  if (habits_.pointChoice == PointChoice::OnWalkEntry || Distance(GetPosition(), patrolPosition) > kShortestWalk) {
    ChangeState(State::ChamberPatrolWalk);
  } else {
    // Entering again draws a new idle time and, with OnIdleEntry, a new point; without that, a
    // point that is too near would stay the goal.
    ReenterState(State::ChamberPatrolIdle);
  }
}

void PatrollingEnemy::ChamberPatrolWalk_Enter() {
  StopAttackCycle();
  if (habits_.pointChoice == PointChoice::OnWalkEntry) ChoosePatrolPoint();
  // No walk starts off screen; it goes back to idling, which draws a new idle time.
  if (isVisibleOnScreen) {
    EnemyMove(patrolPosition, habits_.patrolAnimation);
  } else {
    ChangeState(State::ChamberPatrolIdle);
  }
}

void PatrollingEnemy::ChamberPatrolWalk_Update() {
  // Sight is tested before arrival, so a target seen on the last step is not missed. The move is
  // stopped first, or it could carry on towards the patrol point in the new state.
  if (TakeDecisionAboutSee()) {
    StopMove();
    ChangeState(State::AwareOfTarget);
  } else if (!moveInProgress) {
    OnPatrolPointReached();
  }
}

void PatrollingEnemy::Attack_Enter() {
  Enemy::Attack_Enter();
  StartAttackCycle({.animationPrePrepareName = std::string(habits_.prePrepareAnimation),
                    .animationPrepareLoopName = std::string(habits_.prepareAnimation),
                    .animationAttackName = attackAnimationName,
                    .animationIdleName = idleAnimationName});
}

}  // namespace grubbin
