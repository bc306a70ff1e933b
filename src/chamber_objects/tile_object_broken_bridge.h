#pragma once

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A gap in the way until somebody mends it. Its death is the repair, and its leftovers are the whole bridge.
class TileObject_BrokenBridge : public TileObject_Enviroment {
 public:
  void BridgeFixed() {
    Kill();
    SetBlocking(false);
  }
};

}  // namespace grubbin
