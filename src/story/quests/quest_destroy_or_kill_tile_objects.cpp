/*
 * Counts down the objects that a quest wants destroyed. Starting the quest or generating a chamber
 * takes stock; with allInTheChamber, that recounts the living objects and adds an entry for each.
 * Matching kills then lower Count, and the quest completes when none are left. Stocktaking and
 * kills are both ignored while the hero is outside the quest's chamber.
 */
#include "story/quests/quest_destroy_or_kill_tile_objects.h"

#include "engine/resources/fields.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {

void Quest_DestroyOrKillTileObjects::Describe(Fields& fields) {
  Quest::Describe(fields);
  fields("tileObjectId", tileObjectId);
  fields("Count", Count);
  fields("allInTheChamber", allInTheChamber);
}

// Leaving both fields at their defaults fails too, since Count is then 0.
void Quest_DestroyOrKillTileObjects::OnLoaded(std::string_view) {
  if (!allInTheChamber && Count != 1) throw std::runtime_error("A count is not saved: use 1, or allInTheChamber.");
}

void Quest_DestroyOrKillTileObjects::CountTileObjectToDestroy() {
  if (!IsPlayerInChamber()) return;

  bool anyDestroyed = false;
  if (allInTheChamber) {
    // Counting afresh lets this run on start and again on generation without doubling Count: three
    // objects, one of them dead, give 2 each time.
    Count = 0;
    for (const std::string& id : tileObjectId) {
      for (const auto& object : World::Instance()->GetTileObjectsWith(id)) {
        // A Count of 0 may also mean that the chamber held none of these objects, so completing
        // below asks for a dead one as well.
        anyDestroyed |= object->IsDead();
        if (object->IsDead()) continue;
        ++Count;
        AddEntryWith(GetQuestId(), object);
      }
    }
  }
  LogInfo("Quest_DestroyOrKillTileObjects Count:{}", Count);
  if (trackingMechanicType != TrackingMechanicType::AllEntriesVisibleOnStartVisible) Start(MarkClosestSequence());

  // The player may have done the work before being asked to.
  if (Count == 0 && anyDestroyed && IsReadyToComplete()) MakeMeCompleted();
}

Sequence Quest_DestroyOrKillTileObjects::MarkClosestSequence() {
  // While a chamber is being built, the hero has yet to be placed in it.
  co_await Until([] { return !WorldGenerator::Instance()->IsGenerationInProgress(); });
  ShowOnlyClosest();
}

void Quest_DestroyOrKillTileObjects::OnKillQuest(Ref<TileObject> tileObject) {
  if (!IsPlayerInChamber()) return;
  for (const std::string& id : tileObjectId) {
    if (id != tileObject->elementId) continue;
    --Count;
    if (QuestManager::GetCurrentQuest() == this) RemoveEntryWith(tileObject);
    // Count can fall below zero: a chamber that held none when counted leaves 0, and a later
    // matching kill makes it -1.
    if (Count <= 0) MakeMeCompleted();
  }
}

void Quest_DestroyOrKillTileObjects::RemoveEntryWith(Ref<TileObject> to) {
  std::erase_if(questTrackingEntries, [to](const auto& entry) { return entry->tileObject == to; });
  if (TracksOnlyClosest()) ShowOnlyClosest();
}

void Quest_DestroyOrKillTileObjects::OnDebugCompleted() {
  if (GetQuestId() != QuestId::kRescueRufus) return;
  if (const auto dog = World::Instance()->GetTileObjectWith("Characters/Rufus")) {
    dog->SetVisible(true);
    dog->SetEnable(true);
  }
}

}  // namespace grubbin
