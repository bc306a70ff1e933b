#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

class Item;
class Tile;
class TileObject;

using ItemIds = std::vector<std::string>;

/// What to drop and how. As it stands it is the drop of an object that dies.
struct DropOptions {
  /// Everything in one bag.
  bool inBag = false;
  float delay = 0;
  /// Without a list the dropper's own tables are rolled.
  std::optional<ItemIds> itemIds{};
  /// How many of each id; one where none is given.
  std::vector<int> itemCounters{};
  /// For a bag: the tiles to pick from, in place of the free ones around the dropper.
  std::optional<std::vector<Ref<Tile>>> tilesToDrop{};
  /// The seconds between two items, in place of the usual ones.
  std::optional<float> notDefaultIntervalTime{};
  /// In tiles from the dropper.
  int minDistance = 1;
  bool dragToPlayer = false;
};

/// Throws items from its node onto the free tiles around it. It does one drop at a time, and refuses another meanwhile.
class ItemsDropper : public Component {
 public:
  struct ItemDropEntry {
    void Describe(Fields& fields);

    Ref<Item> item;
    /// How often it is rolled.
    int count = 1;
    /// In percent.
    int probabilityPerItem = 100;
  };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;

  void DropItems(DropOptions options = {});
  /// The hero's own bag, some way off, made at once. Tells whether it lies on the ground.
  bool DropItemsOnDeath(ItemIds itemIds, std::vector<int> itemCounters);
  /// Each item is made on the hero's tile and flies on to him.
  void DropItemsToPlayer(float delay = 0, std::optional<ItemIds> itemIds = {});
  void DropItemsToTileObject(Ref<TileObject>, float delay = 0, std::optional<ItemIds> itemIds = {}) {
    DropItemsToPlayer(delay, std::move(itemIds));
  }
  bool IsDroppingInProgress() const { return dropInProgress; }

  ItemIds RandomItemsToDrop() const;
  /// Fills `tilesToDrop`, nearest first.
  void PrepareTilesToDrop(int minDist);
  /// None without a tile.
  Ref<Item> DropOneItemAt(Ref<Tile> tile, std::string_view itemId, bool dragToPlayer);
  Ref<Item> DropBagWithItemsAt(Ref<Tile> tile, ItemIds items, std::vector<int> itemsCounter, bool dragToPlayer,
                               bool playersInventory);

  std::vector<ItemDropEntry> itemsToDropEntries;
  /// Rolled as well when the game is played with a pad, which has no coin shop.
  std::vector<ItemDropEntry> itemsToDropEntriesPremium;
  bool premiumFirst = false;
  /// Unless it is authored, the tile object on the same node.
  Ref<TileObject> myTileObject;

  std::vector<Ref<Tile>> tilesToDrop;
  bool dropInProgress = false;

 private:
  bool IsFreeForDrop(const Tile& tile, Vec2i offset) const;
  Ref<Tile> ChooseTile() const;
  Sequence DropSequence(float delay, Sequence drop);
  Sequence OneByOneSequence(DropOptions options);
  Sequence BagSequence(DropOptions options);
  Ref<Item> DropBag(const DropOptions& options, bool playersInventory);
  Sequence ToPlayerSequence(std::optional<ItemIds> itemIds);
};

}  // namespace grubbin
