#pragma once

#include "story/quest.h"

namespace grubbin {

/// Is complete when enough objects of the listed kinds are destroyed. With no kinds and a count of 1 it can only be
/// completed from outside.
class Quest_DestroyOrKillTileObjects : public Quest {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;

  void OnStartQuest() override { CountTileObjectToDestroy(); }
  void OnGeneratedChamberQuest(const ChamberLow&) override { CountTileObjectToDestroy(); }
  void OnKillQuest(Ref<TileObject> tileObject) override;
  void OnDebugCompleted() override;

  std::vector<std::string> tileObjectId;
  /// What is still to be destroyed.
  int Count = 0;
  /// Counts the living ones in its chamber instead.
  bool allInTheChamber = false;

 private:
  void CountTileObjectToDestroy();
  Sequence MarkClosestSequence();
  void RemoveEntryWith(Ref<TileObject> to);
};

}  // namespace grubbin
