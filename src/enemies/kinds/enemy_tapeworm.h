#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Infects every poop that it goes for.
class Enemy_Tapeworm : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Tapeworm() : PatrollingEnemy({.keenSight = KeenSight::InChase}) {}

  void Attack_Enter() override {
    PatrollingEnemy::Attack_Enter();
    if (enemyTarget.IsPoop()) AddEffectTo(enemyTarget, "PoisonedTapeworm");
  }
};

}  // namespace grubbin
