#pragma once

#include "engine/render/sprite.h"
#include "world/state_machine_tile_object.h"

namespace grubbin {

/// Spikes in the floor. They notice a step, give a moment's warning and strike once.
class TileObject_TrapSpikes : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Waiting, Delay, Hurting);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  bool CanHurtTileObject(Ref<TileObject> target) override;

  void Waiting_Enter();
  void Waiting_Update();
  Sequence Delay_Enter();
  Sequence Hurting_Enter();

  int attackMinusHP = 100;
  int attackMinusHPForPlayer = 1;
  float hurtingDelay = 1;
  float hurtingTime = 3;
  float radius = 0.75f;
  Sprite hiddenSprite;
  Sprite preparingSprite;
  Sprite hurtingSprite;
};

}  // namespace grubbin
