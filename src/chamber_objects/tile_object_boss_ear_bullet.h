#pragma once

#include "world/state_machine_tile_object.h"

namespace grubbin {

/// A lump of the last boss's ear wax. Its maker sets it to `Shoot`, up into the sky, or to `Fall`, back down onto the
/// shadow that warns of it.
class TileObject_BossEarBullet : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Hide, Shoot, Fall, Destroy);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;

  void Hide_Enter() { SetVisible(false); }
  Sequence Shoot_Enter();
  Sequence Fall_Enter();
  void Destroy_Enter() { DestroyTileObjectFromWorld(); }

  int attackMinusHPForPlayer = 1;
  int attackMinusHP = 200;

 private:
  void FallHurtInEllipse(float attackDistance);

  Vec2 shadowScale_{1};
};

}  // namespace grubbin
