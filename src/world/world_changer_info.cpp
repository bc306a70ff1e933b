/*
 * Fills the record that crosses the scene load and applies it on the other side. The Create
 * methods for hearts and poops take down the hero's state or the values given in its place, and
 * StartWithPlayerLow and StartWithPlayerPoops put it onto the hero of the new scene. The static
 * methods leave the record alone and act directly on the quests and the poops panel.
 */
#include "world/world_changer_info.h"

#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "world/counted_entry.h"

namespace grubbin {

void WorldChangerInfo::SetChapterTextToDisplay(std::string_view chapter, std::string_view title) {
  chapterText = chapter;
  titleText = title;
}

void WorldChangerInfo::CreatePlayerLow(int heartHalves, int maxHeartHalves, bool forceReset) {
  if (forceReset) return playerLow.Reset();
  const Ref<Player> hero = Player::Instance();
  // Each number is tested for the marker by itself: CreatePlayerLow(4) stores 4 halves with the
  // hero's own maximum.
  playerLow.playerHp = heartHalves == kHerosOwn ? hero->hpCurrentHeartsHalves : heartHalves;
  playerLow.playerHpMax = maxHeartHalves == kHerosOwn ? hero->hpMaxHeartsHalves : maxHeartHalves;
  // Tests the argument, not the stored value, so a hero whose own hearts stand at 0 is not killed
  // here.
  if (heartHalves == 0) hero->PlayerDead();
}

// Call it after CreatePlayerLow, which would overwrite playerHp.
void WorldChangerInfo::StartWithRecoveredHp() { playerLow.playerHp = Player::Instance()->hpMaxHeartsHalves; }

void WorldChangerInfo::StartWithPlayerLow() const {
  Player::Instance()->SetHeartsHalves(playerLow.playerHp);
  Player::Instance()->SetMaxHeartsHalves(playerLow.playerHpMax);
}

void WorldChangerInfo::CreatePoopsLow(const OptionalTexts& entries) {
  poops.clear();
  // No list means the hero's squad, while an empty list means no poops at all.
  if (!entries) {
    for (const Ref<Poop>& poop : Player::Instance()->myPoops) poops.push_back({poop->elementId, poop->GetCurrentHP()});
    return;
  }
  for (const CountedEntry& entry : CountedEntry::ParseAll(*entries)) {
    // "Poops/APoop:3" is looked up as "Elements/Poops/APoop", and the 3 becomes its hit points.
    if (Resources::Load<Poop>("Elements/" + entry.id)) {
      poops.push_back({entry.id, entry.count});
    } else {
      LogError("Leaving out the unknown poop {}", entry.id);
    }
  }
}

void WorldChangerInfo::StartWithPlayerPoops(bool hidden) const {
  const Ref<Player> hero = Player::Instance();
  for (const PoopLow& carried : poops) {
    // The poops appear where the hero stands, so the hero must have been placed before.
    const Ref<Poop> poop = PlayerUserInterface::Instance()->MakePoopWith(carried.poopId, true, hero->GetPosition());
    if (!poop) continue;
    poop->SetCurrentHP(carried.hp);
    // Hidden poops still join the squad.
    if (hidden) poop->SetVisible(false);
    hero->AddPoop(poop);
  }
}

void WorldChangerInfo::StartWithQuestLow(const std::vector<std::string>& entries,
                                         std::optional<std::string> currentQuestId) {
  for (const CountedEntry& entry : CountedEntry::ParseAll(entries)) {
    const Ref<Quest> quest = QuestManager::GetQuestWith(entry.id);
    const auto state = EnumFromNumber<Quest::QuestState>(entry.count);
    if (!state) LogError("Ignoring the unknown state {} of the quest {}", entry.count, entry.id);
    // Both the quest and the state must be known; otherwise the entry changes nothing.
    if (quest && state) quest->state = *state;
  }
  if (const Ref<Quest> current = currentQuestId ? QuestManager::GetQuestWith(*currentQuestId) : nullptr) {
    QuestManager::SetFirstCurrentQuest(current);
  }
}

void WorldChangerInfo::CreatePoopRecipesButtons(std::string_view currentRecipe, const OptionalTexts& recipes) {
  // No list leaves the panel as it is; an empty one clears it.
  if (!recipes) return;
  const Ref<IngameInterface> hud = IngameInterface::Instance();
  hud->poopsPanel->ClearPanelPoopButtons();
  for (const std::string& name : *recipes) {
    const Ref<Recipe> recipe = RecipesManager::Instance()->recipesDict.Get(name);
    if (!recipe) {
      LogError("Leaving out the unknown recipe {}", name);
      continue;
    }
    hud->poopsPanel->AddPoopToThePanelWith(recipe);
    // Compares the product's element id, not the recipe's name from the list.
    if (recipe->product->elementId == currentRecipe) hud->buttonPoop->SwitchCurrentRecipeTo(recipe);
  }
}

}  // namespace grubbin
