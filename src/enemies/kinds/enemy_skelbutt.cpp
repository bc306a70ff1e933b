/*
 * Fires bursts of three pooled bullets within one attack. AttackEvent shoots once and rearms the
 * event until the burst is full; StepAttack then plays a closing clip before it reports the attack
 * as over.
 */
#include "enemies/kinds/enemy_skelbutt.h"

#include "enemies/bullet.h"
#include "engine/resources/fields.h"

namespace grubbin {
namespace {

constexpr float kFirstShotDelay = 0.3f;
constexpr float kTimeBetweenShots = 0.2f;
constexpr int kShotsInBurst = 3;

}  // namespace

Enemy_Skelbutt::Enemy_Skelbutt()
    : TimedAttackEnemy({.idleTime{0.1f, 0.4f},
                        .pointChoice = PointChoice::OnWalkEntry,
                        .keenSight = KeenSight::Never,
                        .hasOwnPace = false},
                       kFirstShotDelay) {}

void Enemy_Skelbutt::Describe(Fields& fields) {
  TimedAttackEnemy::Describe(fields);
  fields("bulletTemplate", bulletTemplate);
}

void Enemy_Skelbutt::OnThisEnemyAwake() {
  TimedAttackEnemy::OnThisEnemyAwake();
  bulletsPool = Bullet::CreatePool(bulletTemplate);
}

// Taken from the bullet itself, so changing how far it flies changes the shooting distance too.
float Enemy_Skelbutt::GetShootingDistance() { return bulletTemplate->maxDistance; }

void Enemy_Skelbutt::AttackEvent(GameplayTarget& target) {
  ShootAt(*bulletsPool, target, [this](const GameplayTarget& hit) { HurtTarget(hit); });
  // Runs 1, 2, 0: the first two shots rearm the event, while the third does not and leaves the
  // counter ready for the next burst.
  shootCounter = (shootCounter + 1) % kShotsInBurst;
  if (shootCounter != 0) ResetAttackBetwenShootsEvent();
}

void Enemy_Skelbutt::ResetAttackBetwenShootsEvent() {
  attackEventTimer = kTimeBetweenShots;
  atackEventFired = false;
}

bool Enemy_Skelbutt::StepAttack(float deltaTime) {
  // The animation is not stepped until the event step returns true.
  if (!StepAttackEvent(deltaTime) || !StepAttackAnimation(deltaTime)) return false;
  // When the attack clip runs out it is still the one showing, so the closing clip starts and the
  // attack goes on. Once that has run out too, another clip is showing and the attack ends.
  if (!IsShowing("attack")) return true;
  animTimerAttack = PlayOnce("attack_end");
  return false;
}

}  // namespace grubbin
