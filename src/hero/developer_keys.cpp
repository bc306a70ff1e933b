/*
 * Asks for each developer key in turn and runs its cheat or report. Player::Update calls it in a
 * developer run once the ingame interface exists, which Give and LogBlockers use without a check.
 * The tests don't exclude each other, so several keys can act in one call.
 */
#include "hero/developer_keys.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipes_manager.h"
#include "core/global_settings.h"
#include "economy/inventory_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "front_end/menu_options_screen.h"
#include "hero/fart.h"
#include "hero/fart_manager.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "saves/save_slots_settings.h"
#include "story/conversation_manager.h"
#include "story/ingame_quest_button.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

// The single gifts and the test kit share this table, so a new row reaches both.
constexpr std::array<std::pair<Key, std::string_view>, 4> kGifts{
    {{Key::Q, "Items/Mushroom"}, {Key::W, "Items/Pod"}, {Key::E, "Items/ButtcrawlerLeg"}, {Key::R, "Items/Carrot"}}};
constexpr int kDeadlyHurt = 100000;

// The refresh comes after the item is added, or the buttons would show the old number.
void Give(std::string_view itemId, int count) {
  Player::AddItemToInventory(itemId, count);
  IngameInterface::Instance()->RefreshButtonPoopNumberText();
}

void LogQuests() {
  for (const auto& [id, quest] : QuestManager::GetQuestsDictionary())
    LogInfo("q:{}  {}", id, EnumName(quest->GetState()));
}

void LogBlockers(const Player& hero) {
  LogError("{}: input [{}], pause [{}], quest button [{}], conversation ended: {}", Time::Now(),
           Join(hero.inputBlockers.Tokens(), ", "), Join(hero.gameplayBlokcers.Tokens(), ", "),
           Join(IngameInterface::Instance()->questButton->GetBlockers().Tokens(), ", "),
           ConversationManager::IsEndOfConversation());
}

void GiveTestKit(Player& hero) {
  UpgradeShopScreen::Instance()->GetUpgradeSlot("ApoopNumber")->MakeUpgradeDebug();
  Player::CollectCoins(25);
  Player::CollectGems(1);
  for (const auto& [key, itemId] : kGifts) Give(itemId, 20);
  for (const int index : {0, 1}) RecipesManager::Instance()->GetRecipeWith(index)->OnCommonPoopRecipe();

  ItemIds scrolls;
  // The scrolls of all farts are gathered first and fall in one drop.
  for (const Ref<Fart>& fart : FartManager::GetFartsList()) scrolls.push_back(fart->itemId);
  hero.itemsDropper->DropItemsToPlayer(0, scrolls);
}

void GiveEverything() {
  Player::CollectCoins(100);
  Player::CollectGems(10);
  int count = 0;
  for (const Ref<Item>& item : Resources::LoadAll<Item>("Elements")) {
    // Items that can't be held are counted too, so an amount is the item's place in the loaded
    // list: if the second of three is skipped, the first gives 1 and the third 3.
    ++count;
    if (item->canBeAddedToInventory) Give(item->elementId, count);
  }
}

// With the options open, a press only closes them and the inventory; it takes another press to
// switch to touch and save that.
void ReturnToTouch() {
  const Ref<InventoryScreen> inventory = InventoryScreen::Instance();
  if (inventory->optionsScreenInstance->IsVisible()) {
    inventory->optionsScreenInstance->Hide();
    inventory->HideInventory(false);
  } else {
    GlobalSettings::SetControlsType(InputType::Touch);
    SaveSlotsSettings::SaveSettings("player U");
  }
}

}  // namespace

void ReadDeveloperKeys(Player& hero) {
  if (Input::Pressed(Key::J)) LogQuests();
  // Two fingers on the screen do the same without a keyboard, and the report repeats on every call
  // while both stay down.
  if (Input::Pressed(Key::L) || Input::Touches().size() > 1) LogBlockers(hero);
  for (const auto& [key, itemId] : kGifts) {
    if (Input::Pressed(key)) Give(itemId, 1);
  }
  if (Input::Pressed(Key::Z)) Player::CollectGems(1);
  if (Input::Pressed(Key::D)) hero.GetHurt(kDeadlyHurt);
  if (Input::Pressed(Key::F1)) GiveTestKit(hero);
  if (Input::Pressed(Key::F2)) {
    for (const auto& [name, slot] : UpgradeShopScreen::Instance()->GetUpgradeSlotsDict()) slot->MakeUpgradeDebug();
  }
  if (Input::Pressed(Key::F3)) GiveEverything();
  if (Input::Pressed(Key::U)) ReturnToTouch();
}

}  // namespace grubbin
