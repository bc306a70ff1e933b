/*
 * Alternates chase and cooldown for an enemy whose sight test always says yes. Entering the chase
 * draws a burst length; once that is spent it rests in Cooldown until `cooldownTimer` has run out,
 * then chases again.
 */
#include "enemies/kinds/enemy_psychopoop.h"

#include "core/globals.h"
#include "hero/player.h"

namespace grubbin {
namespace {

constexpr Vec2 kBurstTime{2, 10};

}  // namespace

bool Enemy_Psychopoop::TakeDecisionAboutSee() {
  AimAtNearest(true);
  return true;
}

Sequence Enemy_Psychopoop::Summon_Enter() {
  NoBlindTimer();
  // A summoned one skips the patrol and turns to its prey at once.
  ChangeState(State::AwareOfTarget);
  return {};
}

void Enemy_Psychopoop::WalkAndAttack_Enter() {
  Enemy::WalkAndAttack_Enter();
  // Drawn anew on each entry, between 2 and 10, so nothing is left over from an earlier burst.
  chaseTime = Globals::RandomFromTheRange(kBurstTime);
}

void Enemy_Psychopoop::WalkAndAttack_Update() {
  Enemy::WalkAndAttack_Update();
  chaseTime -= Player::Instance()->GetDeltaTime();
  if (chaseTime < 0) ChangeState(State::Cooldown);
}

void Enemy_Psychopoop::Cooldown_Update() {
  cooldownTimer -= Player::Instance()->GetDeltaTime();
  if (cooldownTimer < 0) ChangeState(State::WalkAndAttack);
}

}  // namespace grubbin
