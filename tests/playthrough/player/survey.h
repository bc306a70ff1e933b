#pragma once

#include <map>
#include <optional>

#include "world/tile_object.h"

namespace grubbin {

/// The shortest ways from the hero to every cell of the chamber. They go round traps, and through what can be broken
/// or opened only when that saves a long walk.
class Survey {
 public:
  struct Way {
    /// Where to head for now.
    Vec2 next{0};
    float length = 0;
    /// The first thing on it that has to go.
    Ref<TileObject> obstacle;
  };

  explicit Survey(Vec2 hero);

  /// To the place, or to beside it when something stands there.
  std::optional<Way> WayTo(Vec2 place) const;
  /// Infinite unless it can be walked as things are.
  float WalkTo(Vec2 place) const;

 private:
  using Key = std::pair<int, int>;
  struct Cell {
    Way way;
    float cost = 0;
    bool blocked = false;
  };

  const Cell* Find(Vec2i cell) const;

  Vec2i start_;
  std::map<Key, Cell> cells_;
};

bool IsOpenFloor(Vec2 place);

}  // namespace grubbin
