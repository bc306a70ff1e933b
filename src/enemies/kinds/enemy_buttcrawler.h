#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// A spider. The zombie among them bursts into a diamond of poison clouds.
class Enemy_Buttcrawler : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Summon_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_Buttcrawler() : PatrollingEnemy({}) {}

  void Describe(Fields& fields) override;

  bool zombiePoisonCloud = false;

 private:
  void ActOnDeath() override;
  Sequence PosionSequence();
};

}  // namespace grubbin
