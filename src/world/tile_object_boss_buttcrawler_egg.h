#pragma once

#include "world/tile_object.h"

namespace grubbin {

class TileObject_ExitGateWithKeys;

/// The egg beside the key gate. It is there only while its boss is due.
class TileObject_BossButtcrawlerEgg : public TileObject {
 public:
  void OnAwakeAndRegisterDelegates() override;

  Sequence HatchBossSequence(Ref<TileObject_ExitGateWithKeys> gate);

 private:
  void OnGeneratedDelegate();
};

}  // namespace grubbin
