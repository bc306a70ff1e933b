/*
 * Builds the chamber that the chamber-change record names, places the hero in it and keeps the
 * stored forms of chambers. OnChangeWorld writes the record while the old chamber still stands,
 * and GenerateWorld reads it in the next scene. A stored form with tiles is preferred to the
 * authored one, and the town is the last resort. RememberWorldAsAChamberLow turns the live chamber
 * back into a stored form, so a chamber entered again is built from what was last remembered.
 */
#include "world/world_generator.h"

#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/host/launch.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/ingame_map.h"
#include "saves/save_slots_manager.h"
#include "story/conversation_manager.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/chamber.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_chambers.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

// Limits the chamber given at launch to the first build of the run.
PerRun<bool> anyChamberBuilt{false};

// Sets the chamber and the link together, so that no link meant for another chamber stays behind.
void HeadFor(std::string_view chamberId, std::string_view linkId) {
  World::chamberChangerInfo->nextChamberToLaunchName = chamberId;
  World::chamberChangerInfo->nextStartLow.nextStartExitName = linkId;
}

}  // namespace

void WorldGenerator::AddChamberLow(std::shared_ptr<ChamberLow> chamber) {
  // The key is taken before the pointer is moved away. A form with the same key replaces the
  // earlier one.
  const std::string key = ToLower(chamber->chamberId);
  (*chamberLowDict)[key] = std::move(chamber);
}

std::shared_ptr<ChamberLow> WorldGenerator::GetChamberLow(std::string_view chamberId) {
  return chamberLowDict->Get(ToLower(chamberId));
}

int WorldGenerator::HoManyTileObjects(const ChamberLow& chamber, std::string_view elementId) {
  int count = 0;
  for (const TileLow& tile : chamber.tilesLowList) {
    // Counts occurrences, so a tile that holds the element twice adds 2.
    count +=
        static_cast<int>(std::ranges::count(tile.tileObjects, elementId, TileLow::GetDeserializedTileObjectFullId));
  }
  return count;
}

void WorldGenerator::GenerateWorld(bool restart) {
  const Ref<World> world = World::Instance();
  WorldChangerInfo& record = *World::chamberChangerInfo;
  world->startingObjects.clear();
  if (record.slotLoaded) SaveSlotsManager::Instance()->GetCurrentSaveSlotHeader()->SetIngameStatesWithGameplayTime();

  BuildChamber();
  WorldChambers::Instance()->GenerateBarrierAroundGeneratedWorld();
  OnGenerateWorldQuests();
  // One object's fault must not leave the player on the loading screen.
  for (const Ref<TileObject>& object : Snapshot(onGeneratedTileObjects)) {
    if (object) object->Guarded(object->onGenerated);
  }

  // A restart only positions the hero: the recorded squad and hearts are not applied, and nothing
  // is saved.
  if (restart) {
    ChooseStartingPoint(kRestartLink);
  } else {
    // The hero goes first, because the poops are created at the hero's position.
    PlaceHero();
    record.StartWithPlayerPoops(world->myChamberLow->cutsceneWithHiddenPoops);
    record.StartWithPlayerLow();
    if (!record.slotLoaded) RememberWorldAsAChamberLow("GenerateWorld");
  }

  IngameMap::Instance()->PrepareMapTexture();
  if (record.slotLoaded) QuestManager::GetQuestWith(QuestId::kTutorial)->MakeMeCompleted(false);
  // Cleared only now, since the save and the tutorial quest above still depend on it.
  record.slotLoaded = false;
  generationInProgress = false;
}

void WorldGenerator::BuildChamber() {
  const WorldChangerInfo& record = *World::chamberChangerInfo;
  const Ref<WorldChambers> chambers = WorldChambers::Instance();
  // Marked even when the record already names a chamber, so the launch chamber can't take effect
  // in a later build.
  const bool firstOfTheRun = !std::exchange(*anyChamberBuilt, true);

  if (record.nextChamberToLaunchName.empty()) {
    std::string_view first = kTutorialChamberId;
    // Later choices win. On the first build the launch chamber beats debugChamber, which beats the
    // tutorial; on later builds the launch chamber no longer counts.
    if (chambers->debugRun && !chambers->debugChamber.empty()) first = chambers->debugChamber;
    if (firstOfTheRun && !Launch::Current().chamber.empty()) first = Launch::Current().chamber;
    HeadFor(first, kStartLink);
  }
  // `record` is a reference, so it already shows what HeadFor wrote above.
  if (BuildVisitedOrAuthored(record.nextChamberToLaunchName)) return;

  ReportProblem("There is no chamber '{}'; going to the town instead", record.nextChamberToLaunchName);
  // The record is redirected too, so PlaceHero looks for the town's start and not for a link of
  // the missing chamber. The report comes first because this overwrites the name.
  HeadFor(kTownChamberId, kStartLink);
  if (!BuildVisitedOrAuthored(kTownChamberId)) throw std::runtime_error("the town is missing too");
}

bool WorldGenerator::BuildVisitedOrAuthored(std::string_view chamberId) {
  // A stored form without tiles counts as not visited, and the authored chamber is used.
  if (const auto visited = GetChamberLow(chamberId); visited && !visited->tilesLowList.empty()) {
    WorldChambers::Instance()->GenerateFromChamberLow(visited);
    return true;
  }
  const auto authored = WorldChambers::GetChamberWith(chamberId);
  if (authored) WorldChambers::Instance()->GenerateChamber(*authored);
  return authored != nullptr;
}

void WorldGenerator::OnGenerateWorldQuests() {
  const Ref<WorldChambers> chambers = WorldChambers::Instance();
  if (chambers->debugRun && chambers->debugQuest && QuestManager::IsFirstRun()) {
    const Ref<Quest> quest = QuestManager::GetQuestWith(chambers->debugQuest->GetQuestId(true));
    if (quest && quest->state == Quest::QuestState::NotAccessibleYet) {
      QuestManager::SetFirstCurrentQuest(quest);
      // Dropped once used, so that a further call doesn't make it the current quest again.
      chambers->debugQuest = nullptr;
    }
  }
  QuestManager::ObserveGeneratedChamber(*World::Instance()->myChamberLow);
}

void WorldGenerator::PlaceHero() {
  const std::optional<std::string> arrival = World::chamberChangerInfo->nextStartLow.nextStartExitName;
  // The message appears only if a link was recorded; without one, "start" is the expected choice.
  if (!ChooseStartingPoint(arrival.value_or(std::string(kStartLink))) && arrival) {
    LogInfo("start '{}' didnt exist - overriden with 'start' ", *arrival);
  }
}

bool WorldGenerator::ChooseStartingPoint(std::string_view startId) {
  const Ref<World> world = World::Instance();
  // Without exits the hero is not moved.
  if (world->startexitsOnTheMap.empty()) return false;

  // The result speaks of the requested id, even if debugStartId decides the place below.
  const bool exists = static_cast<bool>(world->GetExitWith(startId));
  std::string target = ToLower(exists ? startId : kStartLink);
  std::optional<std::string> arrival = World::chamberChangerInfo->nextStartLow.nextStartExitName;
  if (const std::string& forced = WorldChambers::Instance()->debugStartId; !forced.empty()) {
    arrival = target = ToLower(forced);
  }

  Vec2 position(0);
  Ref<TileObject_StartExit> lastSeen;
  // A target match is kept while the search goes on, and an arrival match ends it. With exits
  // "start" and "cave", a request for "cave" skips the first and stops at the second; a request
  // for the unknown "well" takes the position of "start".
  for (const Ref<TileObject_StartExit>& exit : world->startexitsOnTheMap) {
    lastSeen = exit;
    const std::string link = exit->GetLinkId();
    if (link.empty()) LogError("ChooseStartingPoint error {} empty startExitId", exit->Name());
    if (link == target || link == arrival) position = exit->GetActionPosition();
    if (link == arrival) break;
  }
  if (position == Vec2(0)) LogError("Error ChooseStartingPoint: nie znaleziono start point: {}", ToLower(startId));

  ChooseStartingPoint(position);
  lastSeen->OnStartWithThisStartExit();
  return exists;
}

void WorldGenerator::ChooseStartingPoint(Vec2 position) {
  const Ref<Player> hero = Player::Instance();
  startPosition_ = position;
  hero->SetPosition(position);
  // Must follow SetPosition, since the tile under the hero depends on where the hero stands.
  hero->UpdateTileUnder();
  CameraManager::Instance()->SetPositionTo(hero->GetPosition());
  *WorldChambers::resetDebugExitId = true;
}

Ref<TileObject_StartExit> WorldGenerator::GetStartPointWithLinkId(std::string_view linkId) const {
  return World::Instance()->GetStartingObjectWith(linkId);
}

void WorldGenerator::OnChangeWorld(std::string_view nextChamberName, std::string_view nextChamberStartId, bool restart,
                                   const ChamberChangeOptions& options) {
  const Ref<World> world = World::Instance();
  WorldChangerInfo& record = *World::chamberChangerInfo;
  // Raised before the record changes, while the objects of the old chamber are still in place.
  world->OnSceneExit();

  if (restart) {
    HeadFor(world->myChamberLow->chamberId, kRestartLink);
  } else {
    if (world->myChamberLow) record.lastChamberLaunchedName = world->myChamberLow->chamberId;
    HeadFor(nextChamberName, nextChamberStartId);
    record.CreatePoopsLow(options.poopsList);
    if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) record.CreateQuestLow(quest->GetQuestId(false));
    // Records the hero's present hearts. A caller that wants others must set them afterwards, as
    // World::RestartScene does.
    record.CreatePlayerLow();
    WorldChangerInfo::CreatePoopRecipesButtons(options.currentRecipe, options.poopsRecipes);
    // Without a number the coins stay as they are.
    if (options.poopcoins) Player::SetCollectedCoins(*options.poopcoins);
    ConversationManager::MakeEndconversation();
  }
  LogInfo("OnChangeWorld: {}", record.nextChamberToLaunchName);
}

void WorldGenerator::RememberWorldAsAChamberLow(std::string_view callName, SaveOptions options) {
  LogError("RememberWorldAsAChamberLow call: {}", callName);
  Start(RememberWorldAsAChamberLowWithDelay(options));
}

// The options are taken by value because they must outlive the wait.
Sequence WorldGenerator::RememberWorldAsAChamberLowWithDelay(SaveOptions options) {
  if (options.delay > 0) co_await Seconds(options.delay);
  const Ref<World> world = World::Instance();
  // Before the chamber is built and after the grid is cleared there is nothing to store but an empty chamber.
  if (!world->myChamberLow || world->AreArraysCleared()) co_return;

  const std::shared_ptr<ChamberLow> chamber = world->GenerateChamberLow();
  AddChamberLow(chamber);
  // The store in memory is already updated here; only the writing of the slot is skipped for a
  // loaded slot still being generated and for cutscene chambers.
  if (World::chamberChangerInfo->slotLoaded || chamber->cutsceneWithHiddenPoops) co_return;

  const Ref<SaveSlotsManager> slots = SaveSlotsManager::Instance();
  // During an adventure the chamber is not written, but the header still may be.
  slots->SaveHeaderAndChamber(options.saveHeader, options.saveChamber && !slots->IsAdventureRunning(),
                              chamber->chamberId);
}

}  // namespace grubbin
