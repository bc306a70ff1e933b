/*
 * Holds the common state handlers, from idling through noticing, chasing and attacking to cooling
 * down. A fight normally runs from AwareOfTarget to WalkAndAttack to Attack, and back to
 * ChamberPatrolIdle when nobody is left to see. The handlers share enemyTarget with the sight code
 * and move on through ChangeState, while the enter handlers stop the walk or attack cycle that the
 * previous state may have left running.
 */
#include "core/globals.h"
#include "core/music_manager.h"
#include "enemies/boss_health_bar.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "hero/player.h"

namespace grubbin {

void Enemy::ChamberPatrolIdle_Enter() {
  StopMove();
  StopAttackCycle();
  ChangeLoopedAnimationWith(idleAnimationName);
}

Sequence Enemy::Summon_Enter() {
  if (animationFramework) co_await PlayThrough("summon");
  NoBlindTimer();
  ChangeState(State::ChamberPatrolIdle);
}

Sequence Enemy::Stunned_Enter() {
  co_await PlayThrough("stunned");
  ChangeState(State::ChamberPatrolIdle);
}

void Enemy::AwareOfTarget_Enter() {
  enemyTarget.SetPlayer();
  // Without a path a chase could not arrive, so the enemy cools down before any pause or fight
  // music begins.
  if (!TryPath(enemyTarget)) {
    ChangeState(State::Cooldown);
    return;
  }
  StartAwarePause();
  StartFightMusic();
}

void Enemy::StartAwarePause() {
  StopAttackCycle();
  StopMove();
  PlayOnce(awareAnimationName);
  awareTimer = awarePrepareTime;
}

void Enemy::StartFightMusic() {
  if (!bossHealthBarEnabled) {
    MusicManager::Instance()->StartBattleMode();
    return;
  }
  BossHealthBar::Instance()->SetWith(this);
  BossHealthBar::Instance()->Show(BossHealthBar::kMainBlocker);
  MusicManager::Instance()->StartBossFightMode();
}

void Enemy::AwareOfTarget_Update() {
  awareTimer -= GameDeltaTime();
  if (awareTimer < 0) ChangeState(State::WalkAndAttack);
}

void Enemy::WalkAndAttack_Enter() {
  MusicManager::Instance()->StartBattleMode();
  StopAttackCycle();
  if (!enemyTarget.HasAnyTarget()) return;
  EnemyMove(enemyTarget, walkAnimationName);
  // Keeps the last known position if the target has none now; the update walks there once sight is
  // lost.
  targetPosition = FindTargetPosition().value_or(targetPosition);
}

void Enemy::WalkAndAttack_Update() {
  // Taken before the look, which may pick another target. The running walk is redirected only if
  // the two differ.
  const Ref<Node> before = enemyTarget.GetTargetAsSceneObject();
  if (TakeDecisionAboutSee()) {
    targetPosition = FindTargetPosition().value_or(targetPosition);
  } else {
    // Out of sight, the enemy makes for the place where it last saw the target. A point helper
    // cannot be attacked, so it has to see somebody again before it strikes.
    targetPoint->SetPosition(targetPosition);
    enemyTarget.SetPointHelper(targetPoint);
  }
  if (enemyTarget.GetTargetAsSceneObject() != before) TileObjectMoveChangeTargetSceneObject(enemyTarget, {});

  if (TakeDecisionAboutAttack(false)) {
    ChangeState(enemyTarget.IsPointHelper() ? State::ChamberPatrolIdle : State::Attack);
  } else if (moveInProgress) {
    // The walk goes on until it ends; only then does a fresh look choose between another walk and
    // giving up.
    return;
  } else if (TakeDecisionAboutSee()) {
    ReenterState(State::WalkAndAttack);
  } else {
    ChangeState(State::ChamberPatrolIdle);
  }
}

void Enemy::Attack_Enter() {
  MusicManager::Instance()->StartBattleMode();
  StopMove();
}

void Enemy::Attack_Update() {
  // In a fight with another enemy it keeps looking, since the hero or a poop in sight replaces the
  // rival and brings a new alert.
  if (enemyTarget.IsEnemy()) {
    TakeDecisionAboutSee();
    if (!enemyTarget.IsEnemy()) {
      ChangeState(State::AwareOfTarget);
      return;
    }
  }
  // A running cycle is left to finish, so the choices below are made only between cycles.
  if (IsAttackCycleRunning()) return;

  bool goesOn = TakeDecisionAboutAttack(false);
  if (!goesOn && TakeDecisionAboutSee()) {
    // The target is in sight but cannot be struck from here, so it is chased again. With goesOn
    // set, the choice below is skipped as long as that target lives.
    ReenterState(State::WalkAndAttack);
    goesOn = true;
  }
  if (goesOn && enemyTarget.IsTargetAlive()) return;

  if (killCelebratingProbability > 0 && Random::Chance(killCelebratingProbability)) {
    ChangeState(State::KillCelebrating);
  } else {
    ChangeState(TakeDecisionAboutSee() ? State::WalkAndAttack : State::ChamberPatrolIdle);
  }
}

// Overwrites the intervals, the event and updateDecisionAboutAttack; the caller's other options
// are passed on. Without attackAnimations nothing starts, and IsAttackCycleRunning stays false.
void Enemy::StartAttackCycle(AttackOptions options) {
  if (!attackAnimations) return;
  options.attackFirstInterval = attackFirstInterval;
  options.attackInterval = attackInterval;
  options.attackEvent = [this](GameplayTarget& target) { AttackEvent(target); };
  options.updateDecisionAboutAttack = true;
  attackAnimations->StartAttackingAnimation(enemyTarget, std::move(options));
}

void Enemy::StopAttackCycle() {
  if (attackAnimations) attackAnimations->StopAttackingAnimation();
}

bool Enemy::IsAttackCycleRunning() const {
  return attackAnimations && attackAnimations->IsAttackingAnimationInProgress();
}

Sequence Enemy::KillCelebrating_Enter() {
  StopMove();
  co_await Seconds(TrackLength());
  co_await PlayThrough("laugh");
  ChangeState(State::ChamberPatrolIdle);
}

void Enemy::Cooldown_Enter() {
  cooldownTimer = Globals::RandomFromTheRange(cooldownTimeRange);
  StopMove();
  PlayLooped("idle");
}

// Poops that attack end the cooldown early. The look runs on each update, so a target in sight can
// end it before the timer does as well.
void Enemy::Cooldown_Update() {
  cooldownTimer -= Player::Instance()->GetDeltaTime();
  if (!poopsAttackingMe.empty() || cooldownTimer < 0) ChangeState(State::ChamberPatrolWalk);
  NoticeTarget();
}

}  // namespace grubbin
