/*
 * Completes the quest when a conversation starts with the right figure, provided that a connected
 * item quest, if it is to be checked, has its items. MakeMeCompleted takes those items before it
 * lets the base class complete the quest, so the talk and CompleteSequence pay in the same way.
 * OnDebugCompleted makes the changes to the world or the inventory that go with particular quest
 * ids.
 */
#include "story/quests/quest_talk_with_character.h"

#include "chamber_objects/tile_object_statue_hobnail_butt_plate.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quests/quest_items_needed.h"
#include "world/world.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

// Does nothing when the world has no such object.
void SetPresent(std::string_view elementId, bool present) {
  if (const auto object = World::Instance()->GetTileObjectWith(elementId)) {
    object->SetVisible(present);
    object->SetEnable(present);
  }
}

}  // namespace

void Quest_TalkWithCharacter::Describe(Fields& fields) {
  Quest::Describe(fields);
  fields("characterToTalkWith", characterToTalkWith);
  fields("questItemsNeededConnected", questItemsNeededConnected);
  fields("checkIfItemsNeededCollectedOnConversation", checkIfItemsNeededCollectedOnConversation);
}

void Quest_TalkWithCharacter::OnStartConversationQuest(Ref<TileObject> withTo) {
  if (withTo->elementId != characterToTalkWith) return;
  // With the check off or no item quest connected, the talk alone is enough. A connected quest's
  // items are still consumed by MakeMeCompleted, even when they were not checked.
  const bool needsItems = checkIfItemsNeededCollectedOnConversation && questItemsNeededConnected;
  if (!needsItems || questItemsNeededConnected->IsAllItemsCollected()) MakeMeCompleted();
}

// Readiness is asked before the base call, so a quest that is not ready costs the hero nothing.
// Nothing is taken while slotLoaded is set either.
void Quest_TalkWithCharacter::MakeMeCompleted(bool debug) {
  // The items go first, because completing saves the game.
  if (IsReadyToComplete() && questItemsNeededConnected && !World::chamberChangerInfo->slotLoaded) {
    questItemsNeededConnected->ConsumeItems();
  }
  Quest::MakeMeCompleted(debug);
}

Sequence Quest_TalkWithCharacter::CompleteSequence() {
  co_await ConversationObject::WaitForConversation();
  co_await CameraManager::Instance()->WaitForCameraMove();
  MakeMeCompleted();
}

// At most one branch runs, and an id that is not listed changes nothing. Objects are looked up in
// the current world, and a step whose object is absent is left out.
void Quest_TalkWithCharacter::OnDebugCompleted() {
  const auto world = World::Instance();
  const std::string& id = GetQuestId();
  if (id == QuestId::kTalkWithBowl) {
    SetPresent("Characters/RufusCaged", true);
  } else if (id == QuestId::kTalkWithLorella) {
    SetPresent("Characters/ButtdalfNextToLatrine", false);
  } else if (id == QuestId::kGiveSymphonyToTombutt) {
    if (const auto guard = world->GetTileObjectWith("Characters/ElfGuard")) guard->Kill({}, kStoredDeath);
  } else if (id == QuestId::kTalkWithButtadiel) {
    Player::AddItemToInventory("Items/KeyWell", 1);
  } else if (id == QuestId::kTalkWithButtadiel2) {
    if (const auto gate = world->GetTileObjectWith("Exits/ExitSamronGate")) gate->GetNode().SetActive(true);
  } else if (id == QuestId::kGiveFlowersToLorella) {
    if (const auto plate = world->GetTileObjectWith<TileObject_StatueHobnailButtPlate>()) {
      plate->UpdateFlowersSpriteRenderer();
    }
  }
}

}  // namespace grubbin
