#pragma once

#include "world/state_machine_tile_object.h"

namespace grubbin {

/// A swollen pod. Coming close, or an enemy's blow, lights its fuse, and it bursts into poison clouds. Poops can smash
/// it before that.
class TileObject_Butttrap : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Idle, Explosion, Killed);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  void UpdateFrozenTileObject() override;

  void Idle_Enter();
  Sequence Explosion_Enter();
  Sequence Killed_Enter();

  /// The length of the fuse.
  float prepareTime = 1;
  float radius = 1;
  Ref<SpriteRenderer> mainSpriteRenderer;
  Ref<SpriteRenderer> biggerMainSpriteRenderer;
  Ref<SpriteRenderer> demagedSpriteRenderer;
  Ref<SpriteRenderer> stainSpriteRenderer;

 private:
  void OnGeneratedDelegate();
  void WatchForIntruders();
  void ShowLook(Ref<SpriteRenderer> look);
  Sequence SpreadPoisonSequence();

  int tickCount_ = 0;
};

}  // namespace grubbin
