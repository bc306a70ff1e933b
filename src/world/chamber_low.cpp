/*
 * Converts cells between their live form, their stored form and a line of text. A chamber is
 * stored by making a `TileLow` from each live tile worth keeping, and each object on it
 * contributes its own keys. `GetAsString` and `SetFromString` must agree on the order of the
 * parts, because the line has no names for them, only counts.
 */
#include "world/chamber_low.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/tile.h"
#include "world/tile_grid.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

// Hands out the parts of a line from left to right, each just once, as `Text` moves it out.
class PartReader {
 public:
  explicit PartReader(std::string_view line) : parts_(Split(line, ':')) {}

  std::string Text() {
    if (next_ == parts_.size()) throw std::runtime_error("a tile line ends early");
    return std::move(parts_[next_++]);
  }

  int Number() {
    const std::string text = Text();
    const std::optional<int> number = TryParseInt(text);
    if (!number) throw std::runtime_error(fmt::format("a tile line has '{}' in place of a number", text));
    return *number;
  }

 private:
  std::vector<std::string> parts_;
  std::size_t next_ = 0;
};

}  // namespace

TileLow::TileLow(Tile& liveTile) : tile(liveTile.elementId), gX(liveTile.globalX), gY(liveTile.globalY) {
  for (const Ref<TileObject>& object : Snapshot(liveTile.tileObjects)) {
    if (!object || !object->inUse || object->ignoreDuringChamberSaving) continue;
    AddTileObject(object->GetSerializedDictionary(&liveTile));
  }
}

std::string TileLow::GetDeserializedFirstPartId(std::string_view elementId) {
  const std::size_t slash = elementId.find('/');
  return slash == std::string_view::npos ? "" : std::string(elementId.substr(0, slash));
}

std::string TileLow::GetAsString() const {
  // A tile "Ground" at (2, -1) with one object of one key gives
  // "Ground:2:-1:1:1:elementId:Items/Carrot". The first 1 counts objects, the second that object's
  // keys.
  std::string line = fmt::format("{}:{}:{}:{}", tile, gX, gY, tileObjects.size());
  for (const StoredKeys& object : tileObjects) {
    line += fmt::format(":{}", object.size());
    for (const auto& [key, value] : object) line += fmt::format(":{}:{}", key, value);
  }
  return line;
}

// Appends to `tileObjects`, so it needs a fresh `TileLow`. After a throw the fields are partly
// filled.
void TileLow::SetFromString(std::string_view line) {
  PartReader parts(line);
  tile = parts.Text();
  gX = parts.Number();
  gY = parts.Number();
  for (int objects = parts.Number(); objects > 0; --objects) {
    StoredKeys& object = tileObjects.emplace_back();
    for (int keys = parts.Number(); keys > 0; --keys) {
      const std::string key = parts.Text();
      if (object.Contains(key)) throw std::runtime_error(fmt::format("a tile line repeats the key '{}'", key));
      object[key] = parts.Text();
    }
  }
}

ChamberLow::ChamberLow(const ChamberLow& builtFrom, const TileGrid& grid)
    : chamberId(builtFrom.chamberId),
      backgroundLowList(builtFrom.backgroundLowList),
      placeTextInfo(builtFrom.placeTextInfo),
      explorationMusic(builtFrom.explorationMusic),
      battleMusic(builtFrom.battleMusic),
      cutsceneWithHiddenPoops(builtFrom.cutsceneWithHiddenPoops) {
  // A barrier with objects on it is stored all the same, or its objects would be lost.
  for (const Ref<Tile>& tile : grid.Tiles()) {
    // Generation rings the chamber with new barriers.
    if (!tile->IsBarrier() || !tile->tileObjects.empty()) CreateTileLow(TileLow(*tile));
  }
}

int ChamberLow::GetMyExplorationMusicIndex() const {
  const int tracks = Count(explorationMusic);
  // No track gives -1 and a single one 0.
  if (tracks <= 1) return tracks - 1;
  // The castle changes its tune with the quest: the first track before it is completed, the second
  // after. This needs exactly two tracks; with more, chance decides as elsewhere.
  if (chamberId == "chamber_wild_elfcastle" && tracks == 2) {
    return QuestManager::IsCompleted(QuestId::kDirtyWater) ? 1 : 0;
  }
  return Random::Range(0, tracks);
}

}  // namespace grubbin
