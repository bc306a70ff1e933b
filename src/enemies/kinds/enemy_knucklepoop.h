#pragma once

#include "enemies/spitting_enemy.h"

namespace grubbin {

/// The plain spitter, whose spit does its own kind no harm.
class Enemy_Knucklepoop : public SpittingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Knucklepoop() : SpittingEnemy({.keenSight = KeenSight::Never, .hasOwnPace = false}, kEventDelay) {}

  bool CanHurtTileObject(Ref<TileObject> target) override {
    return !target.As<Enemy_Knucklepoop>() && Enemy::CanHurtTileObject(target);
  }

 private:
  static constexpr float kEventDelay = 0.28f;
};

}  // namespace grubbin
