#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "world/chamber.h"
#include "world/tile_object.h"

// What the chamber files hold, for the tests of the content. They need an engine, but no running game.

namespace grubbin {

/// Those of the game itself, without the tests' fixtures. It starts an engine of its own.
std::vector<std::string> GameChamberIds();

/// An object as its chamber's file has it.
template <class Kind>
struct Placement {
  /// Its template.
  Ref<Kind> kind;
  StoredKeys keys;
  Vec2i cell;
};

template <class Kind = TileObject>
std::vector<Placement<Kind>> Placed(std::string_view chamberId) {
  std::vector<Placement<Kind>> placed;
  const auto chamber = Chamber::Load(chamberId);
  if (!chamber) return placed;
  for (const TileLow& tile : chamber->GetMyChamberLow().tilesLowList) {
    for (const StoredKeys& keys : tile.tileObjects) {
      if (const Ref<Kind> kind = Resources::Load<Kind>("Elements/" + keys.Get("elementId"))) {
        placed.push_back({kind, keys, {tile.gX, tile.gY}});
      }
    }
  }
  return placed;
}

}  // namespace grubbin
