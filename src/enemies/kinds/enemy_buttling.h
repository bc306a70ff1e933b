#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// The plain biter.
class Enemy_Buttling : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Summon_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_Buttling() : PatrollingEnemy({.pointChoice = PointChoice::OnIdleEntry, .waitsWhileOffScreen = true}) {}
};

/// A Buttling in all but its wind-up, which lives in a barrel until that is hit.
class Enemy_BarrelMonster : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Summon_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_BarrelMonster()
      : PatrollingEnemy(
            {.pointChoice = PointChoice::OnIdleEntry, .waitsWhileOffScreen = true, .prepareAnimation = ""}) {}
};

}  // namespace grubbin
