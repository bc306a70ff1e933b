#pragma once

#include "enemies/slamming_enemy.h"

namespace grubbin {

/// Clubs the ground, and whatever stands on it but its own kind and the nests.
class Enemy_Buttorc : public SlammingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, KillCelebrating_Enter);

  Enemy_Buttorc() : SlammingEnemy(kBruteHabits) {}

  bool EnemyTypeThatCanBeHurtedByMe(Ref<Enemy> other) override;
  bool CanHurtTileObject(Ref<TileObject> target) override;
};

}  // namespace grubbin
