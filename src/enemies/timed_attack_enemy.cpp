/*
 * Runs an attack as a cycle of countdowns, stepped by the player's delta time. BeginCycle loads
 * the timers; Attack_Update runs "prepare" down and then hands each frame to StepAttack, which
 * subclasses build from StepAttackEvent and StepAttackAnimation.
 */
#include "enemies/timed_attack_enemy.h"

#include "hero/player.h"

namespace grubbin {

void TimedAttackEnemy::Attack_Enter() {
  Enemy::Attack_Enter();
  BeginCycle();
}

void TimedAttackEnemy::Attack_Update() {
  const float deltaTime = Player::Instance()->GetDeltaTime();
  animTimerPrepare -= deltaTime;
  if (animTimerPrepare >= 0 || !StepAttack(deltaTime)) return;
  BeginCycle();
  // The timers are already reset here, so going on with the attack needs no further step.
  if (!TakeDecisionAboutAttack(false)) OnTargetOutOfRange();
}

void TimedAttackEnemy::BeginCycle() {
  animTimerPrepare = PlayOnce("prepare");
  animTimerAttack = 0;
  ResetAttackEvent();
}

void TimedAttackEnemy::ResetAttackEvent() {
  // Attack_Update calls StepAttack only once "prepare" has run out, so the delay counts from
  // there.
  attackEventTimer = eventDelay_;
  atackEventFired = false;
}

bool TimedAttackEnemy::StepAttackEvent(float deltaTime) {
  attackEventTimer -= deltaTime;
  if (!atackEventFired && attackEventTimer < 0) {
    atackEventFired = true;
    AttackEvent(enemyTarget);
  }
  return atackEventFired;
}

bool TimedAttackEnemy::StepAttackAnimation(float deltaTime) {
  if (animTimerAttack == 0) animTimerAttack = PlayOnce("attack");
  animTimerAttack -= deltaTime;
  // Landing on exactly 0 must not read as "not started".
  if (animTimerAttack == 0) animTimerAttack = -std::numeric_limits<float>::min();
  return animTimerAttack < 0;
}

}  // namespace grubbin
