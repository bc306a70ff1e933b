/*
 * Runs the inventory from opening to closing. `ShowInventory` starts `ShowSequence`, which holds
 * play, shows the parts, fills the grid and selects the first slot; `HideInventory` can stop it at
 * any point and undoes what it did. The grid is a pool of slots that grows and gets refilled at
 * each opening. `Update` passes input on once the opening is over.
 */
#include "economy/inventory_screen.h"

#include "chamber_objects/item.h"
#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/inventory/inventory_slots.h"
#include "economy/inventory/slot_rows.h"
#include "engine/physics/collider.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/menu_options_screen.h"
#include "hero/player.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/interface.h"
#include "interface/play_state.h"
#include "interface/tooltip.h"
#include "story/ingame_quest_button.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kToken = "inventory";
constexpr std::string_view kButtonsToken = "main";
constexpr float kOpeningDelay = 0.12f;

void HideQuestButton(bool hidden) { IngameInterface::Instance()->questButton->SetHiddenBy("inventorysupport", hidden); }

}  // namespace

void InventoryScreen::Describe(Fields& fields) {
  fields("poopslotsSubscreen", poopslotsSubscreen);
  fields("fartslotsSubscreen", fartslotsSubscreen);
  fields("optionsScreenTemplate", optionsScreenTemplate);
  fields("headerText", headerText);
  fields("colliderToScroll", colliderToScroll);
  fields("meshSceneObject", meshSceneObject);
  fields("itemslotTemplate", itemslotTemplate);
  fields("distanceX", distanceX);
  fields("distanceY", distanceY);
  fields("itemsTab", itemsTab);
  fields("ingameButtonInventoryExit", ingameButtonInventoryExit);
  fields("ingameButtonInventorySettings", ingameButtonInventorySettings);
  fields("regularItemSlotBackgroundColor", regularItemSlotBackgroundColor);
  fields("storyItemSlotBackgroundColor", storyItemSlotBackgroundColor);
  fields("collectibleItemSlotBackgroundColor", collectibleItemSlotBackgroundColor);
  fields("coinTemplate", coinTemplate);
  fields("gemTemplate", gemTemplate);
  fields("scrollThreshold", scrollThreshold);
}

void InventoryScreen::OnCreated() {
  SingletonBehaviour::OnCreated();
  Interface::OnReset().Add(this, &InventoryScreen::Reset);
  // The template serves just as a source of copies; `CreateItemSlot` switches each copy on.
  itemslotTemplate->GetNode().SetActive(false);
  optionsScreenInstance = Instantiate(optionsScreenTemplate, &GetNode());
  optionsScreenInstance->GetNode().SetLocalPosition(Vec2(0));
  optionsScreenInstance->Hide(false);
  SetPartsVisible(false);
}

void InventoryScreen::Reset() {
  // Passing true closes the screen without touching the hold on play, the HUD or the lights.
  HideInventory(true);
  if (optionsScreenInstance->isVisible) optionsScreenInstance->Hide(false);
}

void InventoryScreen::Update() {
  if (!visible) return;
  // The `grubbin::` is needed: the class has an `IsFading` of its own that returns `visible`,
  // which is true here, so the plain name would close the inventory in its first frame.
  if (grubbin::IsFading()) return HideInventory(false);
  // Input waits until the grid has been filled.
  if (showInProgress) return;
  if (InputManager::IsPad()) {
    StepPadSelection();
    FollowPadSelection();
  } else {
    ScrollByTouch();
  }
}

void InventoryScreen::ShowInventory(bool fromIngame) {
  visible = true;
  // Stops an opening that still runs, so that two can't work on the same grid.
  showSequence_.Stop();
  showSequence_ = Start(ShowSequence(fromIngame));
}

Sequence InventoryScreen::ShowSequence(bool fromIngame) {
  selectedItemOld = nullptr;
  showInProgress = true;
  headerText->text = Localised("inventory_header");
  IngameMap::Instance()->SetVisible(false);
  HideQuestButton(true);
  // On the way back from the options these steps are skipped, as `HideInventory(true)` left them
  // in force.
  if (!fromIngame) {
    HoldPlay(kToken);
    StopHero();
    HideHud(kToken);
    co_await Seconds(kOpeningDelay);
    GreyLights();
  }

  SetPartsVisible(true);
  RefreshInventoryItems();
  HideQuestButton(false);
  // Lowered before the preview, so `Update` already handles input while the preview runs.
  showInProgress = false;
  SelectItem(0, true);
  co_await ScrollPreviewSequence();
}

void InventoryScreen::HideInventory(bool toOptions) {
  showSequence_.Stop();
  // A stopped sequence doesn't reach its own resets, so the flags are cleared here.
  visible = showInProgress = showInventoryAnimationInProgress = scrollInProgress = false;
  // Repeated from `ShowSequence`, which may have been stopped between hiding the button and
  // showing it again.
  HideQuestButton(false);
  SetPartsVisible(false);
  if (toOptions) return;
  ReleasePlay(kToken);
  ShowHud(kToken);
  StopHero();
  RestoreLights();
}

void InventoryScreen::SetPartsVisible(bool shown) {
  meshSceneObject->SetActive(shown);
  if (shown) {
    poopslotsSubscreen->ShowPoopslots();
    fartslotsSubscreen->ShowFartslots();
  } else {
    poopslotsSubscreen->HidePoopslots();
    fartslotsSubscreen->HideFartslots();
  }
  for (const auto& button : {ingameButtonInventoryExit, ingameButtonInventorySettings}) {
    button->SetHiddenBy(kButtonsToken, !shown);
    button->SetDisabledBy(kButtonsToken, !shown);
  }
}

void InventoryScreen::RefreshInventoryItems() {
  const int gems = Player::GetCollectedGems();
  // An upper bound, used to size the grid before filling it. Coins take a slot even at zero, gems
  // just when there are some: five kinds of item with gems make 7.
  itemslotsCount = Count(Player::GetCollectedItems()) + (gems > 0 ? 2 : 1);
  GenerateItemslots();

  // Counted afresh while filling, because entries with an empty id or without a template are
  // skipped. They leave no gap, and the count ends at the number of slots in use.
  itemslotsCount = 0;
  itemslotList[itemslotsCount++]->SetItemWith(coinTemplate, Player::GetCollectedCoins(), true, false);
  if (gems > 0) itemslotList[itemslotsCount++]->SetItemWith(gemTemplate, gems, false, true);
  for (const auto& [id, count] : Player::GetCollectedItems()) {
    if (id.empty()) {
      LogInfo("Zly id itema");
    } else if (const auto item = World::Instance()->GetTemplateWithId<Item>(id)) {
      itemslotList[itemslotsCount++]->SetItemWith(item, count);
    }
  }
}

// Rounds up to full rows, with at least three: 27 slots need (27 + 8) / 9 = 3 rows, 28 need 4.
int InventoryScreen::RowsNeeded() const { return std::max(kVisibleRows, (itemslotsCount + kColumns - 1) / kColumns); }

// Relies on `itemslotsCount` being set beforehand. Slots from earlier openings are cleared and
// reused, and new ones are added after them; none are removed when fewer are needed.
void InventoryScreen::GenerateItemslots() {
  for (const auto& slot : itemslotList) slot->ClearItemSlot();
  for (int index = Count(itemslotList); index < RowsNeeded() * kColumns; ++index) {
    itemslotList.push_back(
        CreateItemSlot(index % kColumns, index / kColumns, itemslotTemplate->GetNode().LocalPosition3()));
  }
}

Ref<Itemslot> InventoryScreen::CreateItemSlot(int x, int y, Vec3 start) {
  const auto slot = Instantiate(itemslotTemplate, itemsTab);
  Node& node = slot->GetNode();
  node.SetName(fmt::format("ItemSlot [{},{}]", x, y));
  // Rows run downwards, hence the minus. With the default distances, slot [2,1] lies 3.1 to the
  // right of the template and 1.5 below it.
  node.SetLocalPosition3(start + Vec3(Vec2(x, -y) * Vec2(distanceX, distanceY), 0));
  node.SetActive(true);
  // Out of the grid, whose edges would cut it.
  slot->tooltip->GetNode().SetParent(meshSceneObject, Keep::LocalTransform);
  slot->ClearItemSlot();
  return slot;
}

}  // namespace grubbin
