/*
 * Watches for items that the hero must hold, and marks where to get them. Two lists drive it:
 * conditionItems with its counts decides completion, while itemsNeededEntries decides what is
 * marked and which other quests run along. RefreshItems links those quests, finds the targets of
 * each entry and rebuilds the markers; later kills, drops and pulled items rebuild them from the
 * stored targets. Starts, generated chambers, kills and collected items are also passed on to the
 * linked quests, except for a start that completes this one.
 */
#include "story/quests/quest_items_needed.h"

#include "chamber_objects/item.h"
#include "chamber_objects/tile_object_helper.h"
#include "engine/base/lists.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {

void Quest_ItemsNeeded::ItemsNeededEntry::Describe(Fields& fields) {
  fields("itemId", itemId);
  fields("chamberId", chamberId);
  fields("itemsCounter", itemsCounter);
  fields("droppingTileObjectId", droppingTileObjectId);
  fields("additionalHelperId", additionalHelperId);
  fields("dependencyQuestId", dependencyQuestId);
}

void Quest_ItemsNeeded::ItemsNeededEntry::CollectItem(Ref<TileObject> item) { RemoveFirst(items, item); }

void Quest_ItemsNeeded::Describe(Fields& fields) {
  Quest::Describe(fields);
  fields("itemsNeededEntries", itemsNeededEntries);
  fields("conditionItems", conditionItems);
  fields("conditionItemsCounter", conditionItemsCounter);
  fields("oneItemCollectedCanSolveQuest", oneItemCollectedCanSolveQuest);
}

// IsAllItemsCollected and ConsumeItems read both lists by one index, so a shorter list of counts
// would be read past its end.
void Quest_ItemsNeeded::OnLoaded(std::string_view) {
  if (conditionItems.size() != conditionItemsCounter.size()) throw std::runtime_error("Every item needs a count.");
}

// An empty list counts as collected. Otherwise each kind must reach its own count: 3 asked for and
// 2 held gives false.
bool Quest_ItemsNeeded::IsAllItemsCollected() const {
  for (std::size_t i = 0; i < conditionItems.size(); ++i) {
    if (Player::HowManyItemsCollected(conditionItems[i]) < conditionItemsCounter[i]) return false;
  }
  return true;
}

// Takes the full counts without looking at what the hero holds; a caller to whom that matters asks
// IsAllItemsCollected first.
void Quest_ItemsNeeded::ConsumeItems() const {
  for (std::size_t i = 0; i < conditionItems.size(); ++i) {
    Player::ConsumeItem(conditionItems[i], conditionItemsCounter[i], true);
  }
}

void Quest_ItemsNeeded::OnStartQuest() {
  // Items already in hand finish the quest before any dependency is started or any marker set.
  if (IsPlayerInChamber() && IsAllItemsCollected()) {
    MakeMeCompleted();
    return;
  }
  for (const auto& dependency : Dependencies()) dependency->OnStartQuest();
  if (IsPlayerInChamber()) RefreshItems();
}

void Quest_ItemsNeeded::OnGeneratedChamberQuest(const ChamberLow& chamberLow) {
  for (const auto& dependency : Dependencies()) dependency->OnGeneratedChamberQuest(chamberLow);
  if (IsPlayerInChamber()) RefreshItems();
}

void Quest_ItemsNeeded::OnKillQuest(Ref<TileObject> tileObject) {
  // Passed on before the chamber check, because a dependency may belong to another chamber and has
  // to judge the event for itself.
  for (const auto& dependency : Dependencies()) dependency->OnKillQuest(tileObject);
  const auto dropsFor = [tileObject](const auto& entry) { return entry.droppingTileObject == tileObject; };
  if (IsPlayerInChamber() && std::ranges::any_of(itemsNeededEntries, dropsFor)) AddQuestTrackingEntries();
}

void Quest_ItemsNeeded::OnDropItem(Ref<Item> item, Ref<TileObject> droppedFromTileObject) {
  // An entry without a dropper holds a null droppingTileObject, so a drop from nowhere would match
  // it if null were let through.
  if (!IsPlayerInChamber() || !droppedFromTileObject) return;
  for (ItemsNeededEntry& entry : itemsNeededEntries) {
    if (entry.droppingTileObject != droppedFromTileObject) continue;
    entry.items.push_back(item);
    AddQuestTrackingEntries();
  }
}

void Quest_ItemsNeeded::OnStartMagnetDragItem(Ref<Item> item) {
  const auto asksFor = [item](const auto& entry) { return entry.itemId == item->elementId; };
  if (IsPlayerInChamber() && std::ranges::any_of(itemsNeededEntries, asksFor)) AddQuestTrackingEntries();
}

void Quest_ItemsNeeded::OnCollectItem(Ref<Item> item) {
  for (const auto& dependency : Dependencies()) dependency->OnCollectItem(item);
  if (!IsPlayerInChamber()) return;
  // With the flag set, one item of any listed kind is enough, whatever its count: a list of 5 of
  // one kind and 2 of another is met by the first of either.
  if (oneItemCollectedCanSolveQuest ? Contains(conditionItems, item->elementId) : IsAllItemsCollected()) {
    MakeMeCompleted();
  }
}

// Entries that LinkDependencies has yet to link are left out, so before the first refresh no
// events are passed on to them.
std::vector<Ref<Quest>> Quest_ItemsNeeded::Dependencies() const {
  std::vector<Ref<Quest>> linked;
  for (const ItemsNeededEntry& entry : itemsNeededEntries) {
    if (entry.dependencyQuest) linked.push_back(entry.dependencyQuest);
  }
  return linked;
}

void Quest_ItemsNeeded::LinkDependencies() {
  for (ItemsNeededEntry& entry : itemsNeededEntries) {
    // The link is stored before the quest is made ready, and linked entries are skipped here. That
    // is what ends the round when making it ready leads back into this method.
    if (entry.dependencyQuest || entry.dependencyQuestId.empty()) continue;
    entry.dependencyQuest = QuestManager::GetQuestWith(entry.dependencyQuestId);
    if (entry.dependencyQuest->IsNotAccessibleYet()) entry.dependencyQuest->MakeMeReadyToComplete();
  }
}

void Quest_ItemsNeeded::RefreshItems() {
  // Making a quest ready restarts the current one, and so comes back here: finish that before filling any list.
  LinkDependencies();
  // Shared by the entries, so that no item is marked for two of them: if two entries want 2 each
  // of the same id and the map has 3, the first gets 2 and the second 1.
  std::vector<Ref<TileObject>> taken;
  for (ItemsNeededEntry& entry : itemsNeededEntries) FindTargets(entry, taken);
  AddQuestTrackingEntries();
}

void Quest_ItemsNeeded::FindTargets(ItemsNeededEntry& entry, std::vector<Ref<TileObject>>& taken) const {
  const auto world = World::Instance();
  entry.items.clear();
  entry.droppingTileObject = nullptr;
  entry.additionalHelper = entry.additionalHelperId.empty() ? nullptr : world->GetWorldHelper(entry.additionalHelperId);
  // An entry for another chamber stops here with no items and no dropper, but keeps its helper,
  // which is therefore still marked.
  if (!IsPlayerInChamber(entry.chamberId)) return;

  for (const Ref<TileObject> item : world->itemsOnTheMap) {
    // An itemsCounter of 0 marks no items lying about, though the dropper is still looked up.
    if (Count(entry.items) >= entry.itemsCounter) break;
    if (item->elementId == entry.itemId && AddOnce(taken, item)) entry.items.push_back(item);
  }
  if (entry.droppingTileObjectId.empty()) return;
  // With a helper, the dropper is looked for on the helper's tile alone, which tells it from
  // others of the same id elsewhere.
  entry.droppingTileObject = entry.additionalHelper
                                 ? entry.additionalHelper->tileParent->GetTileObjectWith(entry.droppingTileObjectId)
                                 : world->GetTileObjectWith(entry.droppingTileObjectId);
}

void Quest_ItemsNeeded::AddQuestTrackingEntries() {
  // The markers are rebuilt whole on each call, so the old ones have to go first or they would
  // pile up.
  ClearQuestEntries();
  for (const ItemsNeededEntry& entry : itemsNeededEntries) {
    if (entry.dependencyQuest && entry.dependencyQuest->IsCompleted()) continue;
    for (const auto& object : entry.items) {
      if (const auto item = object.As<Item>(); item && !item->IsCollected()) AddEntryWith("", item);
    }
    if (entry.droppingTileObject && !entry.droppingTileObject->IsDead()) {
      AddEntryWith(GetQuestId(), entry.droppingTileObject);
    }
    if (entry.additionalHelper) AddEntryWith(GetQuestId(), entry.additionalHelper);
  }
}

}  // namespace grubbin
