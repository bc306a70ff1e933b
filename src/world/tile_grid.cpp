/*
 * Keeps tiles in a flat array and widens a bounding rectangle on each Set inside the grid; Clear
 * and Tiles walk only that rectangle.
 */
#include "world/tile_grid.h"

namespace grubbin {

void TileGrid::Set(int x, int y, Ref<Tile> tile) {
  if (!IsInside(x, y)) return;
  cells_[x * kSize + y] = tile;
  min_ = glm::min(min_, Vec2i(x, y));
  max_ = glm::max(max_, Vec2i(x, y));
}

void TileGrid::Clear() {
  for (int x = min_.x; x <= max_.x; ++x) std::fill_n(&cells_[x * kSize + min_.y], max_.y - min_.y + 1, nullptr);
  // Inverted bounds leave both passes empty until the next Set.
  min_ = Vec2i(kSize);
  max_ = Vec2i(-1);
}

std::vector<Ref<Tile>> TileGrid::Tiles() const {
  std::vector<Ref<Tile>> tiles;
  for (int x = min_.x; x <= max_.x; ++x) {
    for (int y = min_.y; y <= max_.y; ++y) {
      if (const Ref<Tile> tile = At(x, y)) tiles.push_back(tile);
    }
  }
  return tiles;
}

}  // namespace grubbin
