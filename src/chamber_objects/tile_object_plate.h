#pragma once

#include <string>

#include "chamber_objects/tile_object_enviroment.h"

namespace grubbin {

/// A sign, which tells its text or shows the world map.
class TileObject_Plate : public TileObject_Enviroment {
 public:
  void Describe(Fields& fields) override;
  void OnTouchAction() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  std::string textKey;
  bool showWorldMap = false;
};

}  // namespace grubbin
