/*
 * Saves, loads and clears the slots, and resets the game's shared state before another one starts.
 * A save builds a new header from the running game, sets the chamber's record and then the
 * header's in FakePrefs, and commits them together. `currentSlotNumber` decides which slot's
 * records and play time are used. While `adventureStarted` is not empty, a saved header keeps the
 * story position and chamber list of the header in memory.
 */
#include "saves/save_slots_manager.h"

#include "chamber_objects/recipes_manager.h"
#include "core/animation_framework.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/resources/resources.h"
#include "engine/services/cloud_saves.h"
#include "engine/services/services.h"
#include "front_end/titlescreen.h"
#include "hero/player.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "saves/fake_prefs.h"
#include "saves/save_slot_chamber.h"
#include "story/character_duck_in_stars.h"
#include "story/quest_manager.h"
#include "world/world.h"
#include "world/world_changer_info.h"
#include "world/world_generator.h"

namespace grubbin {

std::string SaveSlotsManager::GetSlotNameWith(int slot) { return fmt::format("slot{}", slot); }

std::string SaveSlotsManager::GetSlotPathTo(int slot, std::string_view recordName) {
  // Slot 2 and "header" give "slot2.header". Records are found by this key alone, so another
  // format would no longer reach those already stored.
  return fmt::format("{}.{}", GetSlotNameWith(slot), recordName);
}

std::string SaveSlotsManager::GetCurrentSlotPathTo(std::string_view recordName) const {
  return GetSlotPathTo(currentSlotNumber, recordName);
}

void SaveSlotsManager::SetAdventumeMode(std::string_view startChamberId) {
  // Leaving the mode with "" clears the outcome as well, so GetAdventumeSuccess has to be read
  // before this call.
  adventureSuccess = false;
  adventureStarted = startChamberId;
}

void SaveSlotsManager::ResetGameState() {
  Player::ClearInventory(true);
  WorldGenerator::ClearChambersLow();
  *World::chamberChangerInfo = {};
  *World::restart = false;
  UpgradeShopScreen::Instance()->ResetUpgradesLKevels();
  UpgradeShopScreen::Instance()->ResetUpgradesLocks();
  RecipesManager::Instance()->ResetRecipesStates();
  QuestManager::LoadQuests();
  Character_DuckInStars::ResetCutsceneInStarsToQueueConversation();

  const Ref<IngameInterface> hud = IngameInterface::Instance();
  hud->poopsPanel->ClearPanelPoopButtons();
  hud->recipeScreen->SetRecipesLaunched({});
  hud->ResetStates();
  *IngameButtonPoop::currentRecipe = nullptr;
  *IngameButtonPoop::currentUpgradeRecipe = nullptr;
  // Acts on the current slot, so the slot number must be set before the reset. A saved play time
  // has to be applied after it, or it would be lost here.
  GetCurrentSaveSlotHeader()->playTimer = 0;
  FakePrefs::BeginGame();
}

// Leaves the slot headers alone. It clears the next chamber, the next start and the loaded mark in
// the shared chamber change record.
void SaveSlotsManager::UpdateHeaders() {
  WorldChangerInfo& record = *World::chamberChangerInfo;
  record.nextChamberToLaunchName = "";
  record.nextStartLow.nextStartExitName = "";
  record.slotLoaded = false;
}

void SaveSlotsManager::LoadHeaders() {
  for (SaveSlotHeader& header : saveSlotHeaders_) header.LoadHeaderLocal();
}

void SaveSlotsManager::FirstLoadHeadersBeforeTitlescreen() {
  LoadHeaders();
  // The headers are loaded even where there is no title screen to receive the artwork.
  if (const Ref<Titlescreen> title = Titlescreen::DoesInstanceExist()) {
    const Ref<Node> artwork = Instantiate(Resources::LoadTemplate(Titlescreen::kArtwork), &title->GetNode());
    title->animationFramework = artwork->GetComponentInChildren<AnimationFramework>();
  }
}

// Kept in the new store, so that a player who quits before the slot screen opens is told on the next start.
void SaveSlotsManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  if (const auto file = Services::GetStore().SetAsideFile()) {
    FakePrefs::SetString(kSetAsideKey, file->string());
    FakePrefs::Save();
  }
}

std::optional<std::filesystem::path> SaveSlotsManager::GetSetAsideStore() const {
  if (!FakePrefs::HasKey(kSetAsideKey)) return std::nullopt;
  return FakePrefs::GetString(kSetAsideKey);
}

void SaveSlotsManager::ForgetSetAsideStore() {
  DeleteRecordLocal(kSetAsideKey);
  FakePrefs::Save();
}

void SaveSlotsManager::SaveHeaderAndChamber(bool saveHeader, bool saveChamber, std::string_view chamberId,
                                            std::string_view forceCurrentChamberId) {
  const std::optional<SaveSlotHeader> header = saveHeader ? HeaderFromGame(forceCurrentChamberId) : std::nullopt;
  // A header that cannot be built ends the whole save before any record is set, so the chamber is
  // not written either.
  if (saveHeader && !header) return;

  // The chamber goes first: should making its record fail, the header has not been touched.
  if (saveChamber) {
    SaveSlotChamber chamber{std::string(chamberId)};
    chamber.SetPlayerPosAndChamberLow();
    chamber.SaveChamberLocal();
  }
  if (header) header->SaveHeaderLocal();
  // One commit covers both records, after both have been set.
  FakePrefs::Save();
}

std::optional<SaveSlotHeader> SaveSlotsManager::HeaderFromGame(std::string_view forceCurrentChamberId) {
  const SaveSlotHeader& before = *GetCurrentSaveSlotHeader();
  std::string currentChamber(forceCurrentChamberId);
  std::optional<std::vector<std::string>> chambers;
  if (IsAdventureRunning()) {
    // An adventure leaves the story where it was.
    chambers = before.headerDataStored.Chambers();
    // This also overrides a chamber forced by the caller: during an adventure, the story's own
    // current chamber is written again.
    currentChamber = before.headerDataStored.headerData.First("currentChamber").value_or("");
  }

  // A separate object, so a failure leaves the slot's header in memory as it was. This constructor
  // marks the slot as used. Its play time of 0 does not reach the record, which gets the whole
  // seconds from `before`.
  SaveSlotHeader header(currentSlotNumber, 0);
  if (!header.headerDataStored.SetWithIngameData(before.GetPlayTime(), currentChamber, chambers)) return std::nullopt;
  return header;
}

void SaveSlotsManager::ClearSlotLocal(int slot) {
  SaveSlotHeader& header = *GetSaveSlotHeader(slot);
  // The chamber records are found only through the ids in the header, so they must be deleted
  // before the header is replaced below.
  for (const std::string& id : header.headerDataStored.Chambers()) DeleteRecordLocal(GetSlotPathTo(slot, id));
  DeleteRecordLocal(GetSlotPathToHeader(slot));
  // Assigning in place keeps the address that GetSaveSlotHeader hands out valid.
  header = SaveSlotHeader(slot);
  header.SetEmptySlot();
  FakePrefs::Save();
}

void SaveSlotsManager::DeleteRecordLocal(const std::string& path) { FakePrefs::DeleteKey(path); }

void SaveSlotsManager::DegugClearSaveLocalAndCloudByInvkeSystemList(bool clearLocal, bool clearCloud) {
  // The headers in memory keep their contents until LoadHeaders runs again.
  if (clearLocal) FakePrefs::DeleteAll();
  if (clearCloud) Services::GetCloud().ShowList();
}

void SaveSlotsManager::OnAppPause(bool paused) {
  if (!paused) return;
  LogInfo("Paused");
  const Ref<WorldGenerator> generator =
      Stage::SceneName() == kMainScene ? WorldGenerator::DoesInstanceExist() : nullptr;
  // During generation the world is incomplete, and remembering it then would store a partial
  // chamber. Outside the main scene the generator is null, so nothing is saved.
  if (generator && !generator->generationInProgress) generator->RememberWorldAsAChamberLow("onPause");
}

}  // namespace grubbin
