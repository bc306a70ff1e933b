#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/stored_keys.h"

namespace grubbin {

class Tile;
class TileGrid;

/// The stored form of one cell: its kind of tile and the objects on it.
struct TileLow {
  TileLow() = default;
  explicit TileLow(std::string tileId) : tile(std::move(tileId)) {}
  /// Of a live cell.
  explicit TileLow(Tile& liveTile);

  static std::string GetDeserializedTileObjectFullId(const StoredKeys& object) { return object.Get("elementId"); }
  /// "Items" of "Items/Carrot"; "" without a slash.
  static std::string GetDeserializedFirstPartId(std::string_view elementId);

  void AddTileObject(StoredKeys object) { tileObjects.push_back(std::move(object)); }
  /// One line of a chamber record.
  std::string GetAsString() const;
  /// Throws on a line that is damaged.
  void SetFromString(std::string_view line);

  bool operator==(const TileLow&) const = default;

  std::string tile;
  std::vector<StoredKeys> tileObjects;
  /// Around the origin in an authored chamber, and grid cells in every other.
  int gX = 0;
  int gY = 0;
};

/// The stored form of a chamber, from which it is built when the hero comes back.
struct ChamberLow {
  ChamberLow() = default;
  explicit ChamberLow(std::string id) : chamberId(std::move(id)) {}
  /// The live grid, with the settings of the form that it was built from.
  ChamberLow(const ChamberLow& builtFrom, const TileGrid& grid);

  const std::string& GetChamberId() const { return chamberId; }
  void CreateTileLow(TileLow tileLow) { tilesLowList.push_back(std::move(tileLow)); }
  /// Which of `explorationMusic` to play; -1 when there is none.
  int GetMyExplorationMusicIndex() const;

  std::string chamberId;
  std::vector<TileLow> tilesLowList;
  std::vector<std::string> backgroundLowList;
  /// The text id of the place's name, or "".
  std::string placeTextInfo;
  std::vector<std::string> explorationMusic;
  std::vector<std::string> battleMusic;
  bool cutsceneWithHiddenPoops = false;
};

}  // namespace grubbin
