#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// A walking bomb. It blows up beside its target, and also when it is killed.
class Enemy_Crapper : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Summon_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_Crapper() : PatrollingEnemy({}) {}

  void Describe(Fields& fields) override;

  void Attack_Enter() override;
  void Attack_Update() override;

  /// The blast reaches a second ring of tiles.
  bool specialExplosionExtraTile = false;

  /// What is left of the fuse.
  float prepareTime = 0;

 private:
  Sequence AttackExplosionSequence();
  void ExplosionOnTilesRange(int range);
  void TileExplosion(Ref<Tile> tile);
  void ActOnDeath() override;
};

}  // namespace grubbin
