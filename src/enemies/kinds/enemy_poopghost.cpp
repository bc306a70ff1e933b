/*
 * Drives an enemy that closes in by vanishing. A chase update leads either to Attack or to
 * Disappear, a coroutine that disables it, waits and calls ComeBack, which puts it beside its
 * target and attacks. A moan is kept going through the patrol and is stopped when a target is
 * noticed.
 */
#include "enemies/kinds/enemy_poopghost.h"

#include "enemies/patterns.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "interface/selection_marker.h"

namespace grubbin {
namespace {

constexpr std::string_view kMoan = "idle2";
constexpr float kHair = 0.01f;

}  // namespace

void Enemy_Poopghost::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("disappearTotalTime", disappearTotalTime);
}

void Enemy_Poopghost::PlayIdleSound() {
  // Called on every patrol update, so the sound is started only when it is not already playing.
  if (!IsSoundPlaying(kMoan)) PlaySound(kMoan);
}

void Enemy_Poopghost::StopIdleSound() {
  if (IsSoundPlaying(kMoan)) StopSound(kMoan);
}

void Enemy_Poopghost::ChamberPatrolIdle_Update() {
  PlayIdleSound();
  PatrollingEnemy::ChamberPatrolIdle_Update();
}

void Enemy_Poopghost::ChamberPatrolWalk_Update() {
  PlayIdleSound();
  PatrollingEnemy::ChamberPatrolWalk_Update();
}

void Enemy_Poopghost::AwareOfTarget_Enter() {
  StopIdleSound();
  Enemy::AwareOfTarget_Enter();
}

void Enemy_Poopghost::WalkAndAttack_Update() {
  Enemy::WalkAndAttack_Update();
  ChangeState(TakeDecisionAboutAttack(false) ? State::Attack : State::Disappear);
}

Sequence Enemy_Poopghost::Disappear_Enter() {
  StopMove();
  if (selectionMarker) selectionMarker->CancelMarker();
  SetEnable(false);
  co_await PlayThrough("goes");
  co_await Seconds(disappearTotalTime);
  // It may have died during the waits above, and a dead one must not be enabled or sent into
  // another state.
  if (!dead) ComeBack();
}

void Enemy_Poopghost::ComeBack() {
  SetEnable(true);
  const Ref<Node> prey = enemyTarget.GetTrueColliderTargetAsSceneObject();
  // It is put on the prey before the decision is asked, so range is judged from there and not from
  // where it vanished. If the answer is no, it idles on that spot.
  if (prey) SetPosition(prey->Position());
  if (!prey || !TakeDecisionAboutAttack(false)) {
    ChangeState(State::ChamberPatrolIdle);
    return;
  }
  // With 0.5 around itself, 0.5 around the target and a threshold of 0.2, the reach is 1.2 and it
  // appears 1.19 away.
  const float reach = distanceAroundMe + enemyTarget.GetDistanceAroundTarget() + GetStopThreshold();
  // A hair inside its reach, or rounding would decide whether the blow lands.
  SetPosition(GetPosition() + RandomDirection() * (reach - kHair));
  ChangeState(State::Attack);
}

}  // namespace grubbin
