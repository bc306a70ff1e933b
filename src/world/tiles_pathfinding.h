#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class Tile;

struct PathOptions {
  bool isFlying = false;
  bool diagonalMove = false;
  std::uint32_t layersToIgnore = 0;
  bool playerIsBlocking = false;
  /// The most cells that a search expands.
  int counterThreshold = 1000;
};

struct TiledPath {
  /// Cell centres, from the start cell on.
  std::vector<Vec2> points;
  /// Otherwise the points lead to the nearest cell that was found.
  bool targetAchieved = false;
};

/// Finds routes over the grid, best first. They are good routes, but not the shortest ones.
class TilesPathfinding : public SingletonBehaviour<TilesPathfinding> {
 public:
  /// The route ends beside `targetTile`, which may therefore block. Without one it ends on the cell `target`.
  static TiledPath GetTiledPath(Vec2i start, Vec2i target, Ref<Tile> targetTile, const PathOptions& options = {});
  static TiledPath GetTiledPath(Ref<Tile> startTile, Ref<Tile> targetTile, const PathOptions& options = {});
};

}  // namespace grubbin
