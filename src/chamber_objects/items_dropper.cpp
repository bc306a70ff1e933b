/*
 * Turns rolled drop tables or a given list of ids into items thrown onto the tiles around the node
 * or at the hero. DropItems and DropItemsToPlayer run inside DropSequence, which holds
 * `dropInProgress` for the whole drop; DropItemsOnDeath works at once, but is refused while such a
 * drop runs. `tilesToDrop` is shared by the steps: PrepareTilesToDrop fills it, DropOneItemAt
 * takes a used tile off it, and OneByOneSequence reads its size to tell when the rest must go into
 * a bag.
 */
#include "chamber_objects/items_dropper.h"

#include "chamber_objects/drop_items_settings.h"
#include "chamber_objects/item_kinds.h"
#include "core/input_manager.h"
#include "engine/base/random.h"
#include "engine/base/scoped_value.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// In tiles from the dropper.
constexpr int kDropRange = 2;
// With a pad the search covers 7 by 7 tiles around the dropper, in place of 5 by 5.
constexpr int kDropRangeWithPad = 3;
constexpr int kDeathBagDistance = 2;
constexpr int kNearestTiles = 4;

// Rolls each entry `count` times independently: a count of 3 at 50 percent gives anything from
// none to three ids. It appends to `ids`, so that two tables can be joined.
void Roll(const std::vector<ItemsDropper::ItemDropEntry>& table, ItemIds& ids) {
  for (const ItemsDropper::ItemDropEntry& entry : table) {
    for (int roll = 0; roll < entry.count; ++roll) {
      if (entry.probabilityPerItem == 100 || Random::Chance(entry.probabilityPerItem))
        ids.push_back(entry.item->elementId);
    }
  }
}

// Read afresh at each call, so a drop that spans frames follows the hero as he walks.
Ref<Tile> HeroTile() { return Player::Instance()->playerTileParent; }

float UsualInterval() { return DropItemsSettings::Instance()->itemDropIntevalTime; }

}  // namespace

void ItemsDropper::ItemDropEntry::Describe(Fields& fields) {
  fields("item", item);
  fields("count", count);
  fields("probabilityPerItem", probabilityPerItem);
}

void ItemsDropper::Describe(Fields& fields) {
  fields("itemsToDropEntries", itemsToDropEntries);
  fields("itemsToDropEntriesPremium", itemsToDropEntriesPremium);
  fields("premiumFirst", premiumFirst);
  fields("myTileObject", myTileObject);
}

// Roll reads through `entry.item` without a check, so a table with a gap is refused at load.
void ItemsDropper::OnLoaded(std::string_view) {
  const auto namesItem = [](const ItemDropEntry& entry) { return static_cast<bool>(entry.item); };
  if (!std::ranges::all_of(itemsToDropEntries, namesItem) ||
      !std::ranges::all_of(itemsToDropEntriesPremium, namesItem)) {
    throw std::runtime_error("an entry of a drop table has no item");
  }
}

void ItemsDropper::OnCreated() {
  if (!myTileObject) myTileObject = GetNode().GetComponent<TileObject>();
}

void ItemsDropper::DropItems(DropOptions options) {
  if (dropInProgress) {
    LogInfo("DropItems canceled because it is in progress ?!?!?! to nie powinno sie zdazyc");
    return;
  }
  // The options go in by value, since the sequence can outlive this call by many frames.
  Start(DropSequence(options.delay, options.inBag ? BagSequence(options) : OneByOneSequence(options)));
}

// Skips DropSequence because it has no delay and must give its answer now. False means that a drop
// was running, that no tile was found or that no bag could be made.
bool ItemsDropper::DropItemsOnDeath(ItemIds itemIds, std::vector<int> itemCounters) {
  if (dropInProgress) {
    LogInfo("DropItems canceled because is in progress ?!?!?! to nie powinno sie zdazyc");
    return false;
  }
  return static_cast<bool>(DropBag(
      {.itemIds = std::move(itemIds), .itemCounters = std::move(itemCounters), .minDistance = kDeathBagDistance},
      true));
}

void ItemsDropper::DropItemsToPlayer(float delay, std::optional<ItemIds> itemIds) {
  if (!dropInProgress) Start(DropSequence(delay, ToPlayerSequence(std::move(itemIds))));
}

Sequence ItemsDropper::DropSequence(float delay, Sequence drop) {
  // Clears the busy flag however the drop ends: at its end, stopped, or by a fault on the way. No drop starts while
  // one runs, so the flag was clear before.
  const ScopedValue busy(dropInProgress, true);
  // The wait is part of the drop: another one is refused during the delay already.
  if (delay > 0) co_await Seconds(delay);
  co_await std::move(drop);
}

// Throws one item to a tile and bags the rest on the last one. With three single ids and two
// tiles, the first lies alone and the other two share a bag.
Sequence ItemsDropper::OneByOneSequence(DropOptions options) {
  const ItemIds ids = options.itemIds ? *options.itemIds : RandomItemsToDrop();
  // A roll of nothing, the usual end of a kill, throws no empty bag at the hero when no tile is free.
  if (ids.empty()) co_return;
  std::vector<int> counts = options.itemCounters;
  // Gives each id a count, one where none came, so that `counts` can be indexed like `ids`.
  counts.resize(ids.size(), 1);

  PrepareTilesToDrop(options.minDistance);
  if (tilesToDrop.empty()) {
    DropBagWithItemsAt(HeroTile(), ids, counts, true, false);
    co_return;
  }

  const bool severalThings = ids.size() > 1 || counts.front() > 1;
  for (int i = 0; i < Count(ids); ++i) {
    for (; counts[i] > 0; --counts[i]) {
      // Stopping at one tile also keeps ChooseTile from an empty list; a lone thing passes through
      // here just once and needs no bag.
      if (severalThings && tilesToDrop.size() == 1) {
        // `counts[i]` was lowered by each throw, so the bag gets just what is left: of three alike
        // on two tiles, one is thrown and two are bagged.
        DropBagWithItemsAt(tilesToDrop.front(), {ids.begin() + i, ids.end()}, {counts.begin() + i, counts.end()}, false,
                           false);
        co_return;
      }
      DropOneItemAt(ChooseTile(), ids[i], options.dragToPlayer);
      co_await Seconds(options.notDefaultIntervalTime.value_or(UsualInterval()));
    }
  }
}

Sequence ItemsDropper::BagSequence(DropOptions options) {
  DropBag(options, false);
  co_return;
}

// Given tiles replace the search, and `minDistance` then has no effect. The result is none when
// there is no tile even under the hero.
Ref<Item> ItemsDropper::DropBag(const DropOptions& options, bool playersInventory) {
  if (options.tilesToDrop) {
    tilesToDrop = *options.tilesToDrop;
  } else {
    PrepareTilesToDrop(options.minDistance);
  }
  if (tilesToDrop.empty()) {
    LogInfo("PrepareTilesToDrop: nie znalaziono tilei do dropow - jakos rozwiazac !!!!!");
    // Under the hero rather than nowhere, or a gift, a purchase or the dead hero's share would be lost.
    if (const Ref<Tile> underHero = HeroTile()) tilesToDrop.push_back(underHero);
  }
  if (tilesToDrop.empty()) return {};
  ItemIds ids = options.itemIds ? *options.itemIds : RandomItemsToDrop();
  return DropBagWithItemsAt(ChooseTile(), std::move(ids), options.itemCounters, options.dragToPlayer, playersInventory);
}

Sequence ItemsDropper::ToPlayerSequence(std::optional<ItemIds> itemIds) {
  if (!itemIds) itemIds = RandomItemsToDrop();
  for (const std::string& id : *itemIds) {
    DropOneItemAt(HeroTile(), id, true);
    co_await Seconds(UsualInterval());
  }
}

// The order matters to OneByOneSequence: the first ids get tiles to themselves, and the last are
// the ones bagged when room runs short.
ItemIds ItemsDropper::RandomItemsToDrop() const {
  const bool premium = InputManager::IsPad();
  ItemIds ids;
  if (premium && premiumFirst) Roll(itemsToDropEntriesPremium, ids);
  Roll(itemsToDropEntries, ids);
  if (premium && !premiumFirst) Roll(itemsToDropEntriesPremium, ids);
  return ids;
}

void ItemsDropper::PrepareTilesToDrop(int minDist) {
  const Vec2 position = GetNode().Position();
  const int range = InputManager::IsPad() ? kDropRangeWithPad : kDropRange;
  const auto distanceOf = [position](const Ref<Tile>& tile) { return Distance(position, tile->GetPosition()); };
  bool heroTileInRange = false;

  tilesToDrop.clear();
  for (int dx = -range; dx <= range; ++dx) {
    for (int dy = -range; dy <= range; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(World::GetTiledPosition(position) + Vec2i(dx, dy));
      // Skipped only when near on both axes: a `minDist` of 1 leaves out the dropper's own tile, 2
      // the 3 by 3 block around it.
      if (!tile || (std::abs(dx) < minDist && std::abs(dy) < minDist)) continue;
      if (tile == HeroTile()) {
        heroTileInRange = true;
      } else if (IsFreeForDrop(*tile, {dx, dy})) {
        // Inserting at the upper bound keeps the list sorted by distance, which ChooseTile relies
        // on.
        tilesToDrop.insert(std::ranges::upper_bound(tilesToDrop, distanceOf(tile), {}, distanceOf), tile);
      }
    }
  }
  // The hero's tile is a last resort, taken without the tests for a free one.
  if (tilesToDrop.empty() && heroTileInRange) tilesToDrop.push_back(HeroTile());
}

bool ItemsDropper::IsFreeForDrop(const Tile& tile, Vec2i offset) const {
  const auto isItem = [](const Ref<TileObject>& object) { return static_cast<bool>(object->myItem); };
  if (tile.IsBlocker() || std::ranges::any_of(tile.tileObjects, isItem)) return false;
  const Vec2 position = GetNode().Position();
  const RaycastHit wall = Physics::Linecast(position + Vec2(offset) * World::tileSize, position, kBlockerMask);
  // The line ends at the dropper, so it may hit the dropper's own collider; that does not count as
  // a wall.
  return !wall || wall.collider->GetNode().IsWithin(GetNode());
}

// Prefers the tiles at the front of the list. If the drawn index lies past its end, say 3 with two
// tiles, the pick from the whole list stands. The list must not be empty.
Ref<Tile> ItemsDropper::ChooseTile() const {
  const Ref<Tile> any = Random::Pick(tilesToDrop);
  const int nearest = Random::Range(0, kNearestTiles);
  return nearest < Count(tilesToDrop) ? tilesToDrop[nearest] : any;
}

Ref<Item> ItemsDropper::DropOneItemAt(Ref<Tile> tile, std::string_view itemId, bool dragToPlayer) {
  // The hero's tile, which some drops fall back on, is none while he stands off the grid.
  if (!tile) return {};
  const Ref<Item> item = World::Instance()->CreateTileObjectIngame(tile->globalX, tile->globalY, itemId).As<Item>();
  if (item) item->StartDropAnimation(myTileObject, GetNode().Position(), dragToPlayer);
  // Done even if no item was made, so each throw in OneByOneSequence uses up its tile.
  RemoveFirst(tilesToDrop, tile);
  return item;
}

Ref<Item> ItemsDropper::DropBagWithItemsAt(Ref<Tile> tile, ItemIds items, std::vector<int> itemsCounter,
                                           bool dragToPlayer, bool playersInventory) {
  const Ref<Item_Bag> bag =
      DropOneItemAt(tile, playersInventory ? "Items/BagStomach" : "Items/Bag", dragToPlayer).As<Item_Bag>();
  if (bag) bag->SetContainingItems(std::move(items), std::move(itemsCounter));
  return bag;
}

}  // namespace grubbin
