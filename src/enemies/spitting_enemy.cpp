/*
 * Spits pooled bullets at the target and walks after it when it gets out of range. The base
 * class's cycle calls StepAttack in each frame after "prepare"; the bullet goes out through
 * AttackEvent, and BulletTargetAchieved runs later, from the callback given to ShootAt.
 */
#include "enemies/spitting_enemy.h"

#include "enemies/bullet.h"
#include "enemies/patterns.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kApproachScatter = 0.5f;

}  // namespace

void SpittingEnemy::Describe(Fields& fields) {
  TimedAttackEnemy::Describe(fields);
  fields("spiteTemplate", spiteTemplate);
}

void SpittingEnemy::OnThisEnemyAwake() {
  TimedAttackEnemy::OnThisEnemyAwake();
  spitesPool = Bullet::CreatePool(spiteTemplate);
}

void SpittingEnemy::AttackEvent(GameplayTarget& target) {
  ShootAt(*spitesPool, target, [this](const GameplayTarget& hit) { BulletTargetAchieved(hit); });
}

void SpittingEnemy::OnIdleTimeOver() {
  ChoosePatrolPoint();
  if (!isVisibleOnScreen) return;
  EnemyMove(patrolPosition, "walk");
  ChangeState(State::ChamberPatrolWalk);
}

void SpittingEnemy::AwareOfTarget_Enter() {
  StartAwarePause();
  StartFightMusic();
}

bool SpittingEnemy::StepAttack(float deltaTime) {
  if (!StepAttackEvent(deltaTime)) return false;
  // Has to come before StepAttackAnimation, which makes animTimerAttack non-zero, so the interval
  // is loaded once in a cycle.
  if (animTimerAttack == 0) animTimerInterval = attackInterval;
  animTimerInterval -= deltaTime;
  if (!StepAttackAnimation(deltaTime)) return false;
  if (!IsShowing("idle")) PlayLooped("idle");
  // The cycle lasts as long as the longer of the two: with an interval of 2 s and an animation of
  // 0.5 s, "idle" shows for about 1.5 s.
  return animTimerInterval < 0;
}

void SpittingEnemy::OnTargetOutOfRange() {
  const std::optional<Vec2> target = FindTargetPosition();
  if (!target || !enemyTarget.HasAnyTarget()) {
    ChangeState(State::ChamberPatrolIdle);
    return;
  }
  StopMove();
  EnemyMove(*target + RandomOffset(kApproachScatter), "walk");
  ChangeState(State::ChamberPatrolWalk);
}

}  // namespace grubbin
