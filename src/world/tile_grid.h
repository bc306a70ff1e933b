#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace grubbin {

class Tile;

/// The cells of the chamber in play. It knows which part of it was ever filled, so a pass over it costs only that part.
class TileGrid {
 public:
  static constexpr int kSize = 256;
  static constexpr std::array kSides{Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, -1), Vec2i(0, 1)};

  static constexpr bool IsInside(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

  /// None outside the grid and for a cell without a tile.
  Ref<Tile> At(int x, int y) const { return IsInside(x, y) ? cells_[x * kSize + y] : nullptr; }
  void Set(int x, int y, Ref<Tile> tile);
  void Clear();

  /// Column by column, each from the bottom.
  std::vector<Ref<Tile>> Tiles() const;

 private:
  std::vector<Ref<Tile>> cells_ = std::vector<Ref<Tile>>(kSize * kSize);
  Vec2i min_{kSize};
  Vec2i max_{-1};
};

}  // namespace grubbin
