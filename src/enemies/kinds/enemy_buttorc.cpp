/*
 * Spares flying enemies from the club; every other target is left to the check in SlammingEnemy.
 */
#include "enemies/kinds/enemy_buttorc.h"

#include "enemies/kinds/enemy_breeding_nest.h"

namespace grubbin {

bool Enemy_Buttorc::EnemyTypeThatCanBeHurtedByMe(Ref<Enemy> other) {
  return other.As<Enemy_Buttorc>() || other.As<Enemy_BreedingNest>();
}

bool Enemy_Buttorc::CanHurtTileObject(Ref<TileObject> target) {
  return !(target->myEnemy && target->isFlying) && SlammingEnemy::CanHurtTileObject(target);
}

}  // namespace grubbin
