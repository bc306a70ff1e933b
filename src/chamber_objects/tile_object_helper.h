#pragma once

#include <string>

#include "world/tile_object.h"

namespace grubbin {

/// An invisible point that quests, characters and bosses look up by its name.
class TileObject_Helper : public TileObject {
 public:
  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  std::string helperName;
};

}  // namespace grubbin
