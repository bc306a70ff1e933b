#pragma once

#include <vector>

#include "world/world.h"

namespace grubbin {

/// What stands on the cells up to `range` away on each axis, column by column.
inline std::vector<Ref<TileObject>> ObjectsAround(Vec2i centre, int range) {
  std::vector<Ref<TileObject>> objects;
  for (int x = centre.x - range; x <= centre.x + range; ++x) {
    for (int y = centre.y - range; y <= centre.y + range; ++y) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(x, y);
      if (tile) objects.insert(objects.end(), tile->tileObjects.begin(), tile->tileObjects.end());
    }
  }
  return objects;
}

}  // namespace grubbin
