#pragma once

#include <string>
#include <vector>

#include "world/state_machine_tile_object.h"

namespace grubbin {

/// A chest, box or sack. Poops break a plain one open, a locked one takes its `keyItem`, and a trapped one lets an
/// enemy out at the first hit.
class TileObject_Container : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, Idle, Destructed);
  GRUBBIN_BIND_STATES(State);

  /// The `meta` of a hit after which the hidden enemy comes out frozen.
  static constexpr const char* kFreezeHit = "freeze";

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnTouchAction() override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  void Destructed_Enter();

  std::string particleExplosionId;
  Vec2 particleOffset{0};
  Ref<SpriteRenderer> trapStain;
  Ref<Item> keyItem;
  Ref<Enemy> enemySpawnOnFirstHit;

 private:
  void OnGeneratedDelegate();
  void StopSparks();
  Sequence ClosedSequence();
  Sequence ReleaseEnemySequence(Ref<TileObject> perpetrator, bool silentMode, bool frozen);
  Ref<Enemy> CreateHiddenEnemy(Ref<TileObject> perpetrator, bool frozen);

  std::vector<std::string> itemSparksNames_;
  bool spawnEnemyOnHitInProgress_ = false;
};

}  // namespace grubbin
