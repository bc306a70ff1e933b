/*
 * Lets the hero put a collectable on a pedestal and pays him with a drop. A touch leads to an
 * offer, its answer to SetItem, and that to ShowItem. `itemElementId` is the state that is stored;
 * the item on display is made from it again each time the chamber is generated.
 */
#include "chamber_objects/props/tile_object_pedestal.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "core/globals.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/conversation_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kOffer = "pedestal_addcollectable";
constexpr std::string_view kOfferAccepted = "pedestal_addcollectable_yes";
constexpr Vec2 kTop{0, 0.9f};
constexpr float kInFront = -1;

}  // namespace

void TileObject_Pedestal::Describe(Fields& fields) {
  TileObject_Enviroment::Describe(fields);
  fields("itemElementId", itemElementId);
}

void TileObject_Pedestal::OnEnviromentAwake() { onGenerated.Add(this, &TileObject_Pedestal::OnGeneratedDelegate); }

void TileObject_Pedestal::OnGeneratedDelegate() {
  if (itemElementId.empty()) {
    SetEnable(true);
  } else {
    // Only shown again: taking one from the hero here, as a placing does, would cost him one at every visit.
    ShowItem();
  }
}

StoredKeys TileObject_Pedestal::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = TileObject_Enviroment::GetSerializedDictionary(tile);
  keys.Write("itemElementId", itemElementId);
  return keys;
}

void TileObject_Pedestal::DeserializeFromDictionary(const StoredKeys& data) {
  TileObject_Enviroment::DeserializeFromDictionary(data);
  data.Read("itemElementId", itemElementId);
}

// Gives the first collectable, in the world's order, of which the hero holds at least one, or an
// empty id if he has none.
std::string TileObject_Pedestal::GetFirstCollectable() {
  for (const Ref<Item>& item : World::Instance()->GetAllPossibleItems(Region::All, Item::DropType::Collectable)) {
    if (Player::HowManyItemsCollected(item->elementId) > 0) return item->elementId;
  }
  return "";
}

void TileObject_Pedestal::OnTouchAction() {
  if (!actionInProgress_) Start(TouchSequence());
}

Sequence TileObject_Pedestal::TouchSequence() {
  // Held until the next frame, so several touches within one frame ask only once.
  actionInProgress_ = true;
  AskForCollectable();
  co_await NextFrame();
  actionInProgress_ = false;
}

void TileObject_Pedestal::AskForCollectable() {
  // Kept in a member because the answer comes later, through OnAnswer.
  firstCollectable_ = GetFirstCollectable();
  if (firstCollectable_.empty()) {
    World::Instance()->StartConversation("pedestal_nocollectable", this);
    return;
  }
  auto& answers = ConversationManager::Instance()->onConversationEvent;
  // Removed before it is added, so repeated touches leave a single handler.
  answers.RemoveAllOf(this);
  answers.Add(this, &TileObject_Pedestal::OnAnswer);
  ConversationManager::SetArguments({{"it", Globals::GetItemNameTextKey(firstCollectable_)}});
  World::Instance()->StartConversation(kOffer, this);
}

void TileObject_Pedestal::OnAnswer(const std::string& answer) {
  // Every pedestal makes the same offer, and one touched earlier may still be listening, so the
  // answer counts only for the one in the conversation.
  if (answer == kOfferAccepted && World::Instance()->IsConversationWith(this)) SetItem(firstCollectable_, true);
}

void TileObject_Pedestal::SetItem(std::string_view itemId, bool dropCoins) {
  // Must come before ShowItem, which reads the id from the member.
  itemElementId = itemId;
  ShowItem();
  Player::ConsumeItem(itemElementId, 1, true);
  if (dropCoins) itemsDropper->DropItemsToPlayer();
}

void TileObject_Pedestal::ShowItem() {
  if (itemElementId.empty()) return;
  const Ref<World> world = World::Instance();
  if (!world->GetTemplateWithId<Item>(itemElementId)) return;

  // Only after both checks, so a pedestal with nothing to show is not disabled.
  SetEnable(false);
  collectableItem = world->CreateTileObjectIngame(tileParent->globalX, tileParent->globalY, itemElementId)->myItem;
  collectableItem->sortingZOffset = kInFront;
  collectableItem->SetPosition(tileParent->GetPosition() + kTop);
  // The id already brings the item back; saving the item too would put a second one here at the
  // next visit.
  collectableItem->ignoreDuringChamberSaving = true;
  collectableItem->SetShadowVisible(false);
  collectableItem->SetEnable(false);
}

}  // namespace grubbin
