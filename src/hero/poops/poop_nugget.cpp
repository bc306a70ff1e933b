/*
 * Drives a poop that alternates between rests and short walks around the hero until an enemy comes
 * near. Entering the following state draws a rest; once idleTime_ has run out, the update starts a
 * walk and then watches moveInProgress until it ends. TakeDecisionAboutAttack is asked in each of
 * these updates and again during an attack, and it sets the enemyTarget used there.
 */
#include "hero/poops/poop_nugget.h"

#include "core/animation_framework.h"
#include "core/area_query.h"
#include "core/globals.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/layers.h"

namespace grubbin {
namespace {

constexpr Vec2 kRestBetweenRoams{0.5f, 1.5f};
constexpr Vec2 kRoamDistance{1.28f, 3.84f};

}  // namespace

void Poop_Nugget::Describe(Fields& fields) {
  Poop::Describe(fields);
  fields("distanceToSeeEnemy", distanceToSeeEnemy);
}

void Poop_Nugget::OnAwakeAndRegisterDelegates() {
  onGenerated.Add(this, [this] { animationFramework->SetStartPose(); });
  OnPoopAwake();
}

bool Poop_Nugget::TakeDecisionAboutAttack(bool) {
  // Just the closest enemy is asked for, so if that one is flying or hidden the answer is false
  // even with a suitable one behind it. On false, enemyTarget keeps its old value, and clearing it
  // is left to the caller.
  const auto found = Globals::IsStandAround(
      this, GetPosition(), distanceToSeeEnemy,
      {.lookForEnemies = true, .optimization = Globals::OptimizationType::OneClosestInstanceOnly});
  if (found.enemies.empty()) return false;
  const Ref<Enemy> enemy = found.enemies.front();
  if (enemy->dead || !enemy->IsEnable() || enemy->isFlying || !enemy->CanSendPoopOnMe(this)) return false;
  if (enemy->IsIn(Enemy::State::Hidden, Enemy::State::Disappear)) return false;
  enemyTarget.SetEnemy(enemy);
  return true;
}

void Poop_Nugget::FollowingPlayer_Enter() {
  StopMove();
  LoopAnimation("idle");
  idleTime_ = Globals::RandomFromTheRange(kRestBetweenRoams);
  idleMoving_ = false;
}

void Poop_Nugget::FollowingPlayer_Update() {
  idleTime_ -= GameDeltaTime();
  if (idleTime_ < 0) {
    idleMoving_ = idleMoving_ ? moveInProgress : StartRoaming();
    // Reached both when a walk has ended and when none could start; going back to the state begins
    // a new rest.
    if (!idleMoving_) ChangeState(State::FollowingPlayer, false);
  }
  if (TakeDecisionAboutAttack(false)) ChangeState(State::MoveToAttack);
}

bool Poop_Nugget::StartRoaming() {
  const float distance = Globals::RandomFromTheRange(kRoamDistance);
  const Vec2 from = Player::Instance()->GetPosition();
  const Vec2 goal = from + DirectionOf(Random::Range(0.0f, kTwoPi)) * distance;
  // The line is drawn from the hero, not from the nugget, so a goal that a blocker cuts off from
  // him is dropped.
  if (Physics::Linecast(from, goal, kBlockerMask)) return false;

  if (!targetPoint_) targetPoint_ = Node::Create("TargetPoint_" + Name(), GetTargetPointsParentTransform());
  targetPoint_->SetPosition(goal);
  LoopAnimation("walk");
  TileObjectMove(targetPoint_);
  return true;
}

void Poop_Nugget::MoveToAttack_Enter() {
  Poop::MoveToAttack_Enter();
  const Ref<Enemy> enemy = enemyTarget.GetEnemy();
  if (enemy && !Contains(enemy->poopsAttackingMe, Ref<Poop>(this))) enemy->AddPoopAttacking(this);
}

void Poop_Nugget::Attacking_Enter() {
  Poop::Attacking_Enter();
  StartLunges();
}

void Poop_Nugget::Attacking_Update() {
  if (!TakeDecisionAboutAttack(false)) enemyTarget.Clear();
  Poop::Attacking_Update();
}

}  // namespace grubbin
