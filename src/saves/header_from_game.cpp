// Turns the running game into the keys of a slot header.
#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "hero/player.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "saves/save_slot_header.h"
#include "saves/save_slots_manager.h"
#include "saves/timestamp.h"
#include "story/character_duck_in_stars.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "world/counted_entry.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

void AddNumber(KeyLines& lines, std::string_view key, int number) { lines.Add(key, std::to_string(number)); }

// Adds one entry under the key, with the id before the colon. Repeated calls with one key build up
// a list.
void AddCounted(KeyLines& lines, std::string_view key, const std::string& id, int count) {
  lines.Add(key, CountedEntry{id, count}.ToText());
}

// Cloud transfers find a slot's chamber records through the header's list, so they pass over a
// chamber left out here.
std::vector<std::string> VisitedChambers() {
  std::vector<std::string> ids;
  for (const auto& [id, chamber] : *WorldGenerator::chamberLowDict) {
    if (!chamber->cutsceneWithHiddenPoops) ids.push_back(id);
  }
  return ids;
}

void AddInventory(KeyLines& lines, const OrderedMap<int>& items) {
  for (const auto& [id, count] : items) {
    // An id without an item template is dropped, as is an item that may not be saved.
    const Ref<Item> item = World::Instance()->GetTemplateWithId<Item>(id);
    if (item && item->canBeSaved) AddCounted(lines, "inventory", id, count);
  }
}

// The number beside a poop is its hit points, not a head count: two of one kind with 3 and 1 left
// make two entries. Loading keeps entries from the front when there are too many, so their order
// matters.
void AddSquad(KeyLines& lines) {
  if (const Ref<Recipe> recipe = *IngameButtonPoop::currentRecipe) lines.Add("currentRecipe", recipe->GetProductId());
  for (const auto& button : IngameInterface::Instance()->poopsPanel->poopButtonsList) {
    lines.Add("recipes", button->myRecipe->recipeName);
  }
  for (const Ref<Poop>& poop : Player::Instance()->myPoops) {
    AddCounted(lines, "poops", poop->elementId, poop->GetCurrentHP());
  }
}

void AddStory(KeyLines& lines) {
  if (const Ref<Quest> quest = QuestManager::GetCurrentQuest()) lines.Add("currentQuest", quest->GetQuestId());
  if (Character_DuckInStars::IsDuckInStarsCutscene()) {
    // Loading takes these two by position and ignores the key if it holds only one value.
    lines["duckInStars"] = {Character_DuckInStars::GetDuckInStarsConversation(),
                            Character_DuckInStars::GetDuckWhenEnterToChamber()};
  }
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary()) {
    // The state is stored as its bare number, so renumbering the enum would change what existing
    // saves mean.
    AddCounted(lines, "quests", id, static_cast<int>(quest->state));
  }
}

void AddUpgrades(KeyLines& lines, std::string_view key, const std::vector<Ref<UpgradeSlot>>& tree) {
  for (const Ref<UpgradeSlot>& slot : tree) AddCounted(lines, key, slot->GetUpgradeName(), slot->GetLevel());
}

}  // namespace

// The old keys are cleared first, so after a false return headerData may hold only part of the
// game.
bool SaveSlotHeader::HeaderSaveData::SetWithIngameData(
    int gameplayTime, std::string_view forceCurrentChamberId,
    const std::optional<std::vector<std::string>>& forceChamberList) try {
  const Ref<SaveSlotsManager> slots = SaveSlotsManager::Instance();
  // While an adventure runs and has not succeeded, coins, gems and items come from the stored
  // amounts, the rest from live play. With 50 coins stored and 70 in hand, the header says 50
  // until adventureSuccess is set, then 70.
  const bool snapshot = slots->IsAdventureRunning() && !slots->adventureSuccess;

  headerData.clear();
  // Keep this key first: GetTimeStampFromData looks for the stamp only in the first line of a
  // record.
  headerData.Add("timestamp", TimestampToText(TimestampNow()));
  AddNumber(headerData, "gameplayTime", gameplayTime);
  AddNumber(headerData, "playerHp", Player::Instance()->hpCurrentHeartsHalves);
  AddNumber(headerData, "playerHpMax", Player::Instance()->hpMaxHeartsHalves);
  AddNumber(headerData, "coins", snapshot ? *coinsCollectedStored : Player::GetCollectedCoins());
  AddNumber(headerData, "gems", snapshot ? *gemsCollectedStored : Player::GetCollectedGems());
  headerData.Add("currentChamber", forceCurrentChamberId.empty() ? World::Instance()->myChamberLow->chamberId
                                                                 : std::string(forceCurrentChamberId));
  // A forced list is taken as it stands, even an empty one; only a missing one falls back to the
  // visited chambers.
  headerData["chambers"] = forceChamberList ? *forceChamberList : VisitedChambers();
  AddInventory(headerData, snapshot ? *itemsCollectedStored : Player::GetCollectedItems());
  AddSquad(headerData);
  AddStory(headerData);
  AddUpgrades(headerData, "grubbinUpgrades", UpgradeShopScreen::Instance()->upgradeGrubbinSlots);
  AddUpgrades(headerData, "poopsUpgradesData", UpgradeShopScreen::Instance()->upgradePoopsSlots);
  headerData["recipesLaunched"] = IngameInterface::Instance()->recipeScreen->GetRecipesLaunched();
  return true;
} catch (const std::exception& error) {
  LogError("SetWithIngameData exception: {}", error.what());
  return false;
}

}  // namespace grubbin
