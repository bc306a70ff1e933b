/*
 * Fills the inventory's slots and shows their tooltips under a touch. The base class draws the
 * icon, the count and its plate; Itemslot adds colours by kind of item and hides a count that
 * scrolls out of the window, while LockableSlot swaps the contents for a lock. SetWith and
 * SetItemWith store their subject first and then build the tooltip from it, so SetTooltip needs a
 * filled slot. Counts are taken when a slot is filled, and show later changes only once it is
 * filled again.
 */
#include "economy/inventory/inventory_slots.h"

#include "chamber_objects/item.h"
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/globals.h"
#include "core/input_manager.h"
#include "core/texts_from_csv.h"
#include "economy/inventory_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "engine/base/strings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "hero/fart.h"
#include "hero/player.h"
#include "interface/play_state.h"
#include "interface/tooltip.h"

namespace grubbin {
namespace {

constexpr float kItemTouchRadius = 0.7f;
constexpr float kRowTouchRadius = 0.8f;
constexpr float kFilledBackgroundAlpha = 0.5f;
constexpr float kIconScale = 150;
constexpr std::string_view kStoryColor = "#1198FF";
constexpr std::string_view kCollectableColor = "#932682";

// The name's key is the product's name in lower case with "_name" added, so Foo would look up
// foo_name.
std::string NameAndIngredientsOf(const Recipe& recipe) {
  return fmt::format("{} ({})", Localised(ToLower(recipe.product->Name()) + "_name"),
                     Globals::GetIngredientsIconsText(recipe.ingredients, recipe.ingredientsCount, kIconScale, true));
}

}  // namespace

void InventorySlot::Describe(Fields& fields) {
  fields("icon", icon);
  fields("countBackground", countBackground);
  fields("countText", countText);
  fields("tooltip", tooltip);
  fields("tooltipOffset", tooltipOffset);
}

void InventorySlot::ShowTooltip() const {
  tooltip->GetNode().SetPosition(GetNode().Position() + tooltipOffset);
  tooltip->Show();
}

void InventorySlot::ShowContents(const Sprite& picture, int number) {
  icon->sprite = picture;
  countText->text = std::to_string(number);
  countBackground->SetEnabled(true);
  // Comes after the text is set, since the plate is fitted to it.
  Globals::ResizeBackgroundUnderText(*countText, countBackground->GetNode());
}

void InventorySlot::HideContents() {
  icon->sprite = {};
  countText->text.clear();
  countBackground->SetEnabled(false);
}

bool InventorySlot::IsTouched(float radius) const {
  const auto input = InputManager::Instance();
  return !InputManager::IsPad() && input->GetClick() &&
         Distance(input->GetClickPosition(), GetNode().Position()) < radius * GetNode().LocalScale().x;
}

void Itemslot::Describe(Fields& fields) {
  InventorySlot::Describe(fields);
  fields("background", background);
  fields("maskYRange", maskYRange);
}

void Itemslot::Update() {
  // Coins and gems count as filled even at 0, an item only from 1 up.
  const bool filled = slotForCoins || slotForGems || count > 0;
  // A slot scrolled out of the window must not answer a touch on what lies there instead.
  if (filled && IsInMask(GetNode()) && IsTouched(kItemTouchRadius)) ShowTooltip();
  // Runs on every update because scrolling moves the label in and out of the window.
  UpdateCountTextMask();
}

// maskYRange.x is the lower bound and maskYRange.y the upper; both count as inside.
bool Itemslot::IsInMask(const Node& node) const {
  const float height = node.Position().y - MainCameraPosition().y;
  return height >= maskYRange.x && height <= maskYRange.y;
}

void Itemslot::UpdateCountTextMask() { countText->SetEnabled(IsInMask(countText->GetNode())); }

void Itemslot::ScaleIcon(float factor) {
  // An empty slot has no item scale to work from, so its icon keeps its last size.
  if (myItem) icon->GetNode().SetLocalScale(myItem->iconScale * factor);
}

void Itemslot::SetItemWith(Ref<Item> item, int number, bool forCoins, bool forGems) {
  if (!item) return ClearItemSlot();
  myItem = item;
  count = number;
  slotForCoins = forCoins;
  slotForGems = forGems;
  ShowContents(item->GetIcon(), number);
  ScaleIcon(1);

  const auto inventory = InventoryScreen::Instance();
  background->color = inventory->regularItemSlotBackgroundColor;
  if (item->dropType == Item::DropType::Collectable) background->color = inventory->collectibleItemSlotBackgroundColor;
  if (item->dropType == Item::DropType::Story) background->color = inventory->storyItemSlotBackgroundColor;
  // Replaces the alpha of whichever colour was picked; ClearItemSlot leaves the regular colour's
  // own alpha.
  background->color.a = kFilledBackgroundAlpha;
  SetTooltip();
}

void Itemslot::ClearItemSlot() {
  myItem = nullptr;
  // With -1 and both flags off, Update sees the slot as empty and shows no tooltip.
  count = -1;
  slotForCoins = slotForGems = false;
  HideContents();
  background->color = InventoryScreen::Instance()->regularItemSlotBackgroundColor;
  tooltip->SetTooltipWith("");
}

void Itemslot::SetTooltip() {
  // Comes first, so coins and gems get a plain name whatever their item's dropType.
  if (slotForCoins || slotForGems)
    return tooltip->SetTooltipWith(Localised(slotForCoins ? "inventory_poopcoins" : "inventory_gems"));
  const std::string name = Globals::GetItemNameTextKey(*myItem);
  if (myItem->dropType == Item::DropType::Collectable)
    return tooltip->SetTooltipWith(name, Localised("collectable_item"), kCollectableColor);
  if (myItem->dropType == Item::DropType::Story)
    return tooltip->SetTooltipWith(name, Localised("quest_item"), kStoryColor);
  tooltip->SetTooltipWith(name);
}

void LockableSlot::Describe(Fields& fields) {
  InventorySlot::Describe(fields);
  fields("lock", lock);
}

void LockableSlot::Update() {
  // A locked slot answers too, with the text that Lock gave it.
  if (IsTouched(kRowTouchRadius)) ShowTooltip();
}

void LockableSlot::Lock(std::string_view tooltipId) {
  HideContents();
  lock->SetEnabled(true);
  tooltip->SetTooltipWith(Localised(tooltipId));
}

// Leaves the tooltip alone, so the caller has to replace the lock's text itself.
void LockableSlot::Unlock(const Sprite& picture, int number) {
  ShowContents(picture, number);
  lock->SetEnabled(false);
}

void Poopslot::Clear() {
  recipeParent = nullptr;
  Lock("inventory_poop_locked");
}

void Poopslot::SetWith(Ref<Recipe> recipe) {
  recipeParent = recipe;
  SetTooltip();
  // Unlocks even when the ingredients make none, and then shows 0.
  Unlock(recipe->product->poopIcon, recipe->HowManyCanBeDone());
}

void Poopslot::SetTooltip() {
  const Ref<Poop> poop = recipeParent->product;
  std::string text = NameAndIngredientsOf(*recipeParent);
  // Once the upgrade's value is above 0, a second line names the upgraded poop with its own
  // ingredients.
  if (poop->afterUpgradePoop && UpgradeShopScreen::Instance()->GetUpgradeValueWith(poop->GetUpgradeToPoopId()) > 0) {
    text += "\n" + NameAndIngredientsOf(*RecipesManager::Instance()->GetRecipeWith(poop->afterUpgradePoop));
  }
  tooltip->SetTooltipWith(text);
}

void Fartslot::Clear() {
  myFart = nullptr;
  Lock("inventory_fart_locked");
}

void Fartslot::SetWith(Ref<Fart> fart) {
  myFart = fart;
  SetTooltip();
  // The number is how many of the fart's itemId are collected, and 0 still unlocks the slot.
  Unlock(fart->fartIcon, Player::HowManyItemsCollected(fart->itemId));
}

void Fartslot::SetTooltip() {
  tooltip->SetTooltipWith(Localised(myFart->GetFartNameTextId()),
                          Globals::GetFartItemIconText(*myFart, kIconScale, true));
}

}  // namespace grubbin
