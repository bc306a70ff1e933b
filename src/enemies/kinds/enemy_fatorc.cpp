/*
 * Runs an enemy whose attack spawns a Psychopoop at its own position, as long as fewer than
 * `maxSpawnedEnemies` of its earlier ones live. `mechanicType` decides the approach: either the
 * base chase after its target, or a move to the closest hurtable object within `kInfectionRadius`.
 * Both lead into the same Attack state, which plays a clip, spawns once and returns to the patrol
 * walk.
 */
#include "enemies/kinds/enemy_fatorc.h"

#include "core/area_query.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kInfectionRadius = 4;

}  // namespace

void Enemy_Fatorc::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("mechanicType", mechanicType);
  fields("distanceToAttack", distanceToAttack);
  fields("spawnPsychopoopCooldown", spawnPsychopoopCooldown);
  fields("maxSpawnedEnemies", maxSpawnedEnemies);
}

void Enemy_Fatorc::OnThisEnemyAwake() {
  PatrollingEnemy::OnThisEnemyAwake();
  // Counted here and not in a state's handler, so the cooldown does not depend on the attack
  // state.
  onUpdateGeneric.Add(this, [this] { lastAttackTimer -= GameDeltaTime(); });
}

void Enemy_Fatorc::OnGeneratedDelegate() {
  IdleOrReplayDeath();
  // Only looking uses the blind time up, and it does not look while it dozes: it would stay blind to its attackers.
  NoBlindTimer();
}

bool Enemy_Fatorc::TakeDecisionAboutAttack(bool onlyStates) {
  if (!MaySpawn()) return false;
  // Attacks from a distance once the timer is below zero. With a cooldown of 3, that takes just
  // over 3 units of game time from the last attack's entry; until then the base decision can still
  // say yes.
  if (lastAttackTimer < 0 && !onlyStates && IsTargetWithin(distanceToAttack)) return true;
  return Enemy::TakeDecisionAboutAttack(onlyStates);
}

void Enemy_Fatorc::WalkAndAttack_Enter() {
  if (mechanicType == MechanicType::SpawnPsychoppopsOnAttack) {
    Enemy::WalkAndAttack_Enter();
  } else {
    GoForNearestObject();
  }
}

void Enemy_Fatorc::GoForNearestObject() {
  const auto found = Globals::IsStandAround(
      this, GetPosition(), kInfectionRadius,
      {.lookForTileObjectsThatCanBeHurted = true, .optimization = Globals::OptimizationType::OneClosestInstanceOnly});
  const Ref<TileObject> nearest = found.elementClosest.As<TileObject>();
  // With nothing to go for, it gives up the approach and wanders on.
  if (!nearest) {
    ChangeState(State::ChamberPatrolWalk);
    return;
  }
  awareOftileObject = nearest;
  enemyTarget.SetTileObject(nearest);
  TileObjectMove(&nearest->GetNode());
}

void Enemy_Fatorc::WalkAndAttack_Update() {
  if (mechanicType == MechanicType::SpawnPsychoppopsOnAttack) {
    Enemy::WalkAndAttack_Update();
    return;
  }
  const bool arrived =
      !moveInProgress && enemyTarget.IsTileObject() && enemyTarget.GetTileObject() == awareOftileObject;
  ChangeState(arrived ? State::Attack : State::ChamberPatrolWalk);
}

void Enemy_Fatorc::Attack_Enter() {
  // The walk to an object enters this state without asking TakeDecisionAboutAttack, so the limit
  // has to be tested here as well.
  if (!MaySpawn()) {
    ChangeState(State::ChamberPatrolWalk);
    return;
  }
  Enemy::Attack_Enter();
  prepareTime = PlayOnce("prepare");
  // Set as the clip starts, so the time spent preparing already counts towards the cooldown.
  lastAttackTimer = spawnPsychopoopCooldown;
}

void Enemy_Fatorc::Attack_Update() {
  prepareTime -= kFrameTime;
  if (prepareTime >= 0) return;
  const auto child = World::Instance()->CreateTileObjectIngame(GetPosition(), "Enemies/Psychopoop").As<Enemy>();
  child->summoned = true;
  // MaySpawn counts the living in this list, so a child left out of it would not use up the limit.
  spawnedEnemies.push_back(child);
  // Leaving the state right after the spawn keeps it to one child for each attack; staying would
  // spawn another on the next update.
  ChangeState(State::ChamberPatrolWalk);
}

}  // namespace grubbin
