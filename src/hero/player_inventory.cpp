/*
 * Changes the items, coins and gems that are kept in static storage and so need no hero, and
 * clears a picked item out of the chamber. Items are added through AddToItems and taken through
 * ConsumeItem, which drops an entry once it is used up. Coins and gems pass through ChangePurse,
 * which also redraws their counters.
 */
#include "chamber_objects/item.h"
#include "core/message_text_infos_manager.h"
#include "core/sounds_for_tile_object.h"
#include "hero/player.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

using LineType = MessageTextInfo::TextInfoType;

void ShowLoss(std::string_view id, const Sprite& icon, int num) {
  MessageTextInfosManager::Instance()->ShowTextInfo(id, icon, LineType::RemoveItem, num);
}

// Without a world or a template for the id, the line still appears, with a blank icon.
void ShowLoss(std::string_view id, int num) {
  const Ref<World> world = World::DoesInstanceExist();
  const Ref<Item> item = world ? world->GetTemplateWithId<Item>(id) : nullptr;
  ShowLoss(id, item ? item->itemIcon : Sprite(), num);
}

// The purse has to be one of the two static balances, because the counters are redrawn from those.
// A negative amount spends: 10 changed by -3 leaves 7.
void ChangePurse(int& purse, int amount) {
  purse = CappedSum(purse, amount);
  IngameInterface::Instance()->SetResourcesValuesTo(*Player::coinsCollected, *Player::gemsCollected);
}

}  // namespace

bool Player::AddToItems(OrderedMap<int>& items, std::string_view elementId, int count) {
  if (count < 0) {
    LogError("Refusing {} of {}: a count cannot be negative", count, elementId);
    return false;
  }
  // A new id gets its entry here, even for a count of 0; DropInventoryOnDeath skips such entries.
  int& held = items[elementId];
  held = CappedSum(held, count);
  return true;
}

void Player::AddItemToInventory(Ref<Item> item) { AddItemToInventory(item->elementId, 1); }

void Player::AddItemToInventory(std::string_view elementId, int count) {
  if (elementId.empty() || !AddToItems(*itemsCollected, elementId, count)) return;
  IngameInterface::Instance()->buttonInventory->Pulse();
}

// With 3 held and 5 asked for, 3 are taken, the line says 3 and the entry goes. Nothing happens,
// and no line appears, for an id he does not hold.
void Player::ConsumeItem(std::string_view id, int num, bool showMessageText) {
  int* held = itemsCollected->Find(id);
  if (num == 0 || !held) return;
  const int removed = std::min(num, *held);
  *held -= removed;
  // The id may be the inventory's own key, so its entry goes last.
  if (showMessageText) ShowLoss(id, removed);
  if (*held == 0) itemsCollected->Remove(id);
}

// The inner call is kept silent so that only one line appears, with the item's own icon instead of
// a looked-up one.
void Player::ConsumeItem(Ref<Item> item, int num) {
  ConsumeItem(item->elementId, num, false);
  ShowLoss(item->elementId, item->itemIcon, num);
}

void Player::ClearInventory(bool withCoinsAndGems) {
  itemsCollected->clear();
  if (withCoinsAndGems) *coinsCollected = *gemsCollected = 0;
}

void Player::CollectCoins(int num) {
  if (num != 0) ChangePurse(*coinsCollected, num);
}

void Player::CollectGems(int num) {
  if (num != 0) ChangePurse(*gemsCollected, num);
}

void Player::SpendCoins(int num) {
  ChangePurse(*coinsCollected, -num);
  // This id serves only the message and its icon; the balance is not kept among the items.
  ShowLoss("Items/Coin", num);
}

void Player::SpendGems(int num) {
  ChangePurse(*gemsCollected, -num);
  ShowLoss("Items/Gem", num);
}

void Player::PostCollectItem(Ref<Item> item, int num, bool withMessage) {
  Start(PostCollectItemSequence(item, num, withMessage));
}

Sequence Player::PostCollectItemSequence(Ref<Item> item, int num, bool withMessage) {
  // Off its tile and hidden at once, but destroyed only at the end, so that its pick-up sound can
  // play out.
  if (item->tileParent) item->tileParent->RemoveTileObject(item);
  item->SetVisible(false);
  if (withMessage) {
    MessageTextInfosManager::Instance()->ShowTextInfo(item->GetItemId(), item->itemIcon, LineType::AddItem, num);
  }
  while (item->soundsForObject && item->soundsForObject->IsPlaying("")) co_await NextFrame();
  item->DestroyTileObjectFromWorld();
}

}  // namespace grubbin
