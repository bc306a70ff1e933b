/*
 * Makes rats hunt together and prefer the hero. A rat starting a chase passes its target to
 * patrolling rats nearby and sends them into WalkAndAttack, where they call others in turn. The
 * calls repeat during the chase, and chaseTime limits how long it may last without an attack.
 */
#include "enemies/kinds/enemy_buttrat.h"

#include "core/area_query.h"
#include "core/globals.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "hero/poop.h"
#include "world/layers.h"

namespace grubbin {
namespace {

constexpr Vec2 kCallUpInterval{0.05f, 0.35f};

}  // namespace

void Enemy_Buttrat::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("radiusCallUpToAttack", radiusCallUpToAttack);
  fields("chaseMaxTime", chaseMaxTime);
  fields("eyeObjects", eyeObjects);
}

bool Enemy_Buttrat::IsTargetAttackingMe() const {
  return enemyTarget.IsPoop() && Contains(poopsAttackingMe, enemyTarget.GetPoop());
}

// A poop that attacks this rat stays the target without any sight check. Any other poop the common
// look picks is swapped for the hero, even if he was not seen himself.
bool Enemy_Buttrat::TakeDecisionAboutSee() {
  if (IsTargetAttackingMe()) return true;
  if (!Enemy::TakeDecisionAboutSee()) return false;
  if (enemyTarget.IsPoop() && !IsTargetAttackingMe()) enemyTarget.SetPlayer();
  return true;
}

void Enemy_Buttrat::CallUpToAttack() {
  const auto found = Globals::IsStandAround(this, GetPosition(), radiusCallUpToAttack, {.lookForEnemies = true});
  for (const Ref<Enemy>& other : found.enemies) {
    // Rats that already chase, fight or cool down are left alone, so a call cannot replace their
    // targets.
    if (!other.As<Enemy_Buttrat>() || !other->IsIn(State::ChamberPatrolIdle, State::ChamberPatrolWalk)) continue;
    if (Physics::Linecast(GetPosition(), other->GetPosition(), kBlockerMask)) continue;
    if (enemyTarget.IsPoop()) {
      other->enemyTarget.SetPoop(enemyTarget.GetPoop());
    } else {
      other->enemyTarget.SetPlayer();
    }
    other->ChangeState(State::WalkAndAttack);
  }
}

void Enemy_Buttrat::ChamberPatrolIdle_Enter() {
  chaseTime = 0;
  for (const Ref<Node>& eye : eyeObjects) eye->SetActive(true);
  PatrollingEnemy::ChamberPatrolIdle_Enter();
}

Sequence Enemy_Buttrat::Summon_Enter() {
  ChangeState(State::ChamberPatrolIdle);
  return {};
}

void Enemy_Buttrat::AwareOfTarget_Update() {
  awareTimer -= GameDeltaTime();
  if (awareTimer >= 0) return;
  // Each alert draws a new interval between calls. A rat called by another skips this state and
  // keeps the interval it had, 0.3 at first.
  refreshCallUpTime = Globals::RandomFromTheRange(kCallUpInterval);
  CallUpToAttack();
  ChangeState(State::WalkAndAttack);
}

void Enemy_Buttrat::WalkAndAttack_Update() {
  Enemy::WalkAndAttack_Update();
  refreshTimer += GameDeltaTime();
  if (refreshTimer > refreshCallUpTime) {
    refreshTimer = 0;
    CallUpToAttack();
  }
  // Walks entered anew add to the same time, as only idling, attacking and cooling down reset it.
  chaseTime += GameDeltaTime();
  if (chaseTime > chaseMaxTime) ChangeState(State::Cooldown);
}

void Enemy_Buttrat::Attack_Enter() {
  chaseTime = 0;
  PatrollingEnemy::Attack_Enter();
}

void Enemy_Buttrat::Cooldown_Enter() {
  chaseTime = 0;
  Enemy::Cooldown_Enter();
}

void Enemy_Buttrat::Dead_Enter() {
  for (const Ref<Node>& eye : eyeObjects) eye->SetActive(false);
  Enemy::Dead_Enter();
}

}  // namespace grubbin
