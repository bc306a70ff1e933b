#pragma once

#include "story/quest.h"

namespace grubbin {

/// Is complete when the hero holds the listed items.
class Quest_ItemsNeeded : public Quest {
 public:
  /// One place where items are to be had, and what to mark there.
  struct ItemsNeededEntry {
    void Describe(Fields& fields);
    void CollectItem(Ref<TileObject> item);

    std::string itemId;
    /// "" is the quest's own.
    std::string chamberId;
    /// How many of them to mark.
    int itemsCounter = 0;
    std::string droppingTileObjectId;
    std::string additionalHelperId;
    /// A quest that runs along with this one. Once it is completed, the entry is no longer marked.
    std::string dependencyQuestId;

    std::vector<Ref<TileObject>> items;
    Ref<TileObject> droppingTileObject;
    Ref<TileObject> additionalHelper;
    Ref<Quest> dependencyQuest;
  };

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;

  void OnStartQuest() override;
  void OnGeneratedChamberQuest(const ChamberLow& chamberLow) override;
  void OnKillQuest(Ref<TileObject> tileObject) override;
  void OnDropItem(Ref<Item> item, Ref<TileObject> droppedFromTileObject) override;
  void OnStartMagnetDragItem(Ref<Item> item) override;
  void OnCollectItem(Ref<Item> item) override;

  bool IsAllItemsCollected() const;
  void ConsumeItems() const;

  std::vector<ItemsNeededEntry> itemsNeededEntries;
  std::vector<std::string> conditionItems;
  std::vector<int> conditionItemsCounter;
  bool oneItemCollectedCanSolveQuest = false;

 private:
  std::vector<Ref<Quest>> Dependencies() const;
  void LinkDependencies();
  void RefreshItems();
  void FindTargets(ItemsNeededEntry& entry, std::vector<Ref<TileObject>>& taken) const;
  void AddQuestTrackingEntries();
};

}  // namespace grubbin
