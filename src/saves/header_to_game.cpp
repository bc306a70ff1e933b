// Starts play from the keys of a slot header.
#include "core/counts.h"
#include "economy/recipe_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "engine/services/folder_cloud_saves.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "interface/camera_manager.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "saves/save_slot_header.h"
#include "saves/save_slots_manager.h"
#include "story/character_duck_in_stars.h"
#include "story/quest.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/counted_entry.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

void ForgetProgress(const KeyLines&) {
  IngameInterface::Instance()->ResetStates();
  QuestManager::LoadQuests();
  Player::ClearInventory(true);
  UpgradeShopScreen::Instance()->ResetUpgradesLKevels();
  CameraManager::Instance()->blockCamera = false;
}

void ApplyBelongings(const KeyLines& header) {
  Player::SetCollectedCoins(SaveSlotHeader::HeaderSaveData::Coins(header));
  Player::SetCollectedGems(SaveSlotHeader::HeaderSaveData::Gems(header));
  for (const CountedEntry& item : CountedEntry::ParseAll(header.Get("inventory"))) {
    Player::AddItemToInventory(item.id, item.count);
  }
}

void ApplyUpgrades(const KeyLines& header) {
  for (const std::string_view tree : {"grubbinUpgrades", "poopsUpgradesData"}) {
    for (const CountedEntry& upgrade : CountedEntry::ParseAll(header.Get(tree))) {
      if (const Ref<UpgradeSlot> slot = UpgradeShopScreen::Instance()->GetUpgradeSlot(upgrade.id)) {
        slot->SetLevel(std::clamp(upgrade.count, 0, slot->GetMaxLevel()));
      } else {
        LogError("Leaving out the unknown upgrade {}", upgrade.id);
      }
    }
  }
}

void ApplyDiscoveries(const KeyLines& header) {
  if (const auto* shown = header.Find("recipesLaunched")) {
    IngameInterface::Instance()->recipeScreen->SetRecipesLaunched(*shown);
  }
}

void AllowPooping() {
  const Ref<IngameInterface> hud = IngameInterface::Instance();
  hud->OnCanPoo(false);
  hud->OnFirstPoop();
  hud->buttonCancelAttack->Show("cant_poo");
}

void ApplyFirstPoopPhase(const KeyLines& header) {
  const std::optional<std::string> quest = header.First("currentQuest");
  if ((quest && quest != QuestId::kTutorial) || header.Contains("poops")) AllowPooping();
}

void ApplyHearts(const KeyLines& header) {
  const Ref<UpgradeSlot> hearts = UpgradeShopScreen::Instance()->GetUpgradeSlot("GrubbinHearts");
  const int most = hearts ? 2 * static_cast<int>(hearts->GetValueForCurrentLevel()) : PlayerLow::startPlayerHpMax;
  if (const std::optional<int> halves = header.FirstInt("playerHp", 0, kLargestCount)) {
    // Capped: a damaged or hand-made line would otherwise start the hero with more hearts than his bar holds.
    World::chamberChangerInfo->CreatePlayerLow(std::min(*halves, most), most);
  } else {
    // The upgrade was paid for, whatever became of the hearts' line.
    World::chamberChangerInfo->playerLow = {.playerHpMax = most};
  }
}

/// As many of each kind as the poop button would have made, counted as the poops panel counts them, and no more of
/// all kinds together than it makes: a damaged or hand-made header may list thousands, and each newcomer places all
/// the others again.
std::vector<std::string> SquadThatFits(const std::vector<std::string>& entries) {
  std::vector<std::string> kept;
  OrderedMap<int> counted;
  int squad = 0;
  for (const std::string& entry : entries) {
    const Ref<Poop> kind = Resources::Load<Poop>("Elements/" + Split(entry, ':').front());
    const Ref<Poop> counter = kind && kind->basePoop ? kind->basePoop : kind;
    // An unknown kind is left for the squad's own reader to tell, and takes no known one's place.
    if (counter) {
      if (squad == IngameButtonPoop::kLargestSquad || counted[counter->elementId] >= counter->GetMaxNumber()) continue;
      ++counted[counter->elementId];
      ++squad;
    }
    kept.push_back(entry);
  }
  if (kept.size() < entries.size()) {
    LogError("Leaving out {} of the {} poops, more than the squad can hold", entries.size() - kept.size(),
             entries.size());
  }
  return kept;
}

void ApplyPoops(const KeyLines& header) {
  World::chamberChangerInfo->CreatePoopsLow(SquadThatFits(header.Get("poops")));
}

void ApplyQuests(const KeyLines& header) {
  WorldChangerInfo::StartWithQuestLow(header.Get("quests"), header.First("currentQuest"));
}

void ApplyInterlude(const KeyLines& header) {
  const std::vector<std::string> values = header.Get("duckInStars");
  if (values.size() == 1) LogError("Ignoring the damaged value '{}' of duckInStars", values[0]);
  if (values.size() >= 2) Character_DuckInStars::SetCutsceneInStarsToQueueConversation(values[0], values[1]);
}

void ApplyRecipes(const KeyLines& header) {
  WorldChangerInfo::CreatePoopRecipesButtons(header.First("currentRecipe").value_or(""), header.Get("recipes"));
}

std::string ChamberToResumeIn(const KeyLines& header) {
  const std::string id = header.First("currentChamber").value_or("");
  if (FolderCloudSaves::IsValidName(id)) return id;
  LogError("Ignoring the damaged value '{}' of currentChamber", id);
  return std::string(kTutorialChamberId);
}

void ApplyNextChamber(const KeyLines& header) {
  WorldChangerInfo& record = *World::chamberChangerInfo;
  const std::string& adventure = SaveSlotsManager::Instance()->adventureStarted;
  record.nextChamberToLaunchName = adventure.empty() ? ChamberToResumeIn(header) : adventure;
  record.nextStartLow.nextStartExitName = adventure.empty() ? kSaveLink : kStartLink;
  record.slotLoaded = true;
  if (adventure.empty()) return;
  SaveSlotHeader::StoreCoinsGemsItemsFromPlayer();
  AllowPooping();
}

}  // namespace

void SaveSlotHeader::HeaderSaveData::SetIngameStates() const {
  // A half-applied header would be written back by the next save, so no step may take the others down with it.
  for (const auto step : {ForgetProgress, ApplyBelongings, ApplyUpgrades, ApplyDiscoveries, ApplyFirstPoopPhase,
                          ApplyHearts, ApplyPoops, ApplyQuests, ApplyInterlude, ApplyRecipes, ApplyNextChamber}) {
    try {
      step(headerData);
    } catch (const std::exception& error) {
      ReportProblem("SetIngameStates:{}", error.what());
    }
  }
}

}  // namespace grubbin
