/*
 * Decides when a heavy enemy strikes and deals the blow to what stands around it. Decision and
 * blow measure with the same `attackDistance` around its position, so the two have to change
 * together.
 */
#include "enemies/slamming_enemy.h"

#include "core/area_query.h"
#include "core/globals.h"
#include "engine/resources/fields.h"

namespace grubbin {

void SlammingEnemy::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("attackDistance", attackDistance);
}

bool SlammingEnemy::TakeDecisionAboutAttack(bool onlyStates) {
  // Without a target the answer is no, and the position is not read.
  const std::optional<Vec2> target = FindTargetPosition();
  return !onlyStates && target && Globals::IsPointInsideEllipse(*target, GetPosition(), attackDistance);
}

// The target passed in is ignored: the blow goes to whatever the area query finds.
void SlammingEnemy::AttackEvent(GameplayTarget&) {
  Globals::IsStandAround(this, GetPosition(), attackDistance,
                         {.lookForPlayer = true,
                          .lookForMyPoops = true,
                          .lookForSummonedPoops = true,
                          .lookForEnemies = true,
                          .lookForTileObjectsThatCanBeHurted = true,
                          .shapeType = Globals::RangeShapeType::Ellipse})
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, modificatorOnAttack, this);
  ShowGroundBlow(attackDistance);
}

bool SlammingEnemy::CanHurtTileObject(Ref<TileObject> target) {
  if (target->myPoop) return true;
  // The answer is negated: an enemy for which EnemyTypeThatCanBeHurtedByMe returns true is spared.
  // `canBeHurt` is consulted only for what is neither poop nor enemy.
  return target->myEnemy ? !EnemyTypeThatCanBeHurtedByMe(target->myEnemy) : target->canBeHurt;
}

}  // namespace grubbin
