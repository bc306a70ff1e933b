/*
 * Gives each kind of item its own effect on arrival, by overriding the OnCollectItem that the
 * flight to the hero ends in. The tutorial item still goes into the inventory, while hearts,
 * coins, gems and bags take effect at once and mark themselves dead. A bag passes the call on to
 * the items it names. The kinds that replace the awake method call OnItemAwake themselves, since
 * the bobbing and the reset at generation are registered there.
 */
#include "chamber_objects/item_kinds.h"

#include "chamber_objects/pointing_hand.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_interface.h"
#include "story/conversation_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kHandShowingDistance = 5;
constexpr std::string_view kEntriesKey = "containItemsCount";

std::string IdKey(int entry) { return fmt::format("containItems{}", entry); }
std::string CountKey(int entry) { return fmt::format("containItemsCounter{}", entry); }

}  // namespace

void Item_Heart::Describe(Fields& fields) {
  Item_Regular::Describe(fields);
  fields("heartHalvesToHeal", heartHalvesToHeal);
}

bool Item_Heart::CanBeCollected() {
  const Ref<Player> hero = Player::Instance();
  // The flight waits for this before it sets off, so a heart asked to come to an unhurt hero stays
  // put until he loses a half.
  return hero->GetHeartsHalves() != hero->GetMaxHeartsHalves() && Item::CanBeCollected();
}

void Item_Heart::OnCollectItem() {
  // The base method is not called, so no heart lands in the inventory.
  Player::Instance()->HealHeartsHalves(heartHalvesToHeal);
  Player::Instance()->PostCollectItem(this, 0, false);
  dead = true;
}

void Item_RegularTutorial::Describe(Fields& fields) {
  Item::Describe(fields);
  fields("meshTutorial", meshTutorial);
}

void Item_RegularTutorial::OnAwakeAndRegisterDelegates() {
  onUpdateVisibleOnly.Add(this, &Item_RegularTutorial::UpdateHand);
  OnItemAwake();
}

void Item_RegularTutorial::UpdateHand() {
  const Ref<Player> hero = Player::Instance();
  // The hand goes as soon as the item takes off, because isCollected is set at the start of the
  // flight. The mesh is used without a check, so the template has to provide it.
  ShowPointingHand(*meshTutorial, Distance(hero->GetPosition(), GetPosition()) < kHandShowingDistance &&
                                      !hero->playerDead && ConversationManager::IsEndOfConversation() && !isCollected);
}

void Item_RegularTutorial::OnCollectItem() {
  Item::OnCollectItem();
  const Ref<IngameButtonInventory> button = IngameInterface::Instance()->buttonInventory;
  // Only this one item marks the button, and only while it is unmarked.
  if (!button->GetFirstItemCollected() && elementId == "Items/CarrotTutorial") button->SetFirstItemCollected();
}

void Item_CoinGem::Describe(Fields& fields) {
  Item::Describe(fields);
  fields("coinsValue", coinsValue);
  fields("gemsValue", gemsValue);
  fields("frameAnimation", frameAnimation);
  fields("sprites", sprites);
  fields("fpsTimer", fpsTimer);
}

void Item_CoinGem::OnLoaded(std::string_view contentPath) {
  Item::OnLoaded(contentPath);
  // Checked on loading, because the awake method takes the first sprite and the animation divides
  // by their number.
  if (frameAnimation && sprites.empty()) throw std::runtime_error("frameAnimation needs at least one of sprites");
}

void Item_CoinGem::OnAwakeAndRegisterDelegates() {
  OnItemAwake();
  if (!frameAnimation) return;
  GetSpriteRenderer()->sprite = sprites.at(0);
  onUpdateVisibleOnly.Add(this, &Item_CoinGem::OnCoinAnimationUpdate);
}

void Item_CoinGem::OnCoinAnimationUpdate() {
  timer_ += kFrameTime;
  if (timer_ <= 1 / fpsTimer) return;
  // The rest is carried over to keep the pace even: with fpsTimer at 10 a frame lasts 0.1, and a
  // timer at 0.11 goes on from 0.01.
  timer_ -= 1 / fpsTimer;
  frame_ = (frame_ + 1) % sprites.size();
  GetSpriteRenderer()->sprite = sprites[frame_];
}

void Item_CoinGem::OnCollectItem() {
  // The base method would do this, but it is not called here.
  StopOwnSparks();
  Player::Instance()->PostCollectItem(this, 1, true);
  Player::CollectCoins(coinsValue);
  Player::CollectGems(gemsValue);
  dead = true;
}

void Item_Bag::SetContainingItems(std::vector<std::string> items, std::vector<int> itemsCounter) {
  containItems = std::move(items);
  containItemsCounter = std::move(itemsCounter);
  // The two lists must be of one length, as collecting reads them by the same index. Three items
  // with the single count 5 become 5, 1 and 1; surplus counts are cut off.
  containItemsCounter.resize(containItems.size(), 1);
}

void Item_Bag::OnCollectItem() {
  // The bag is emptied before anything is handed out, so a second call would give nothing more.
  const std::vector<std::string> ids = std::exchange(containItems, {});
  const std::vector<int> counts = std::exchange(containItemsCounter, {});
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const Ref<Item> item = counts[i] > 0 ? World::Instance()->GetItemWithId(ids[i]) : nullptr;
    // Each unit runs the item's own arrival, so its kind and its override count apply: a count of
    // 2 for an item that gives 3 puts 6 into the inventory. Entries with no item or no positive
    // count are passed over.
    for (int unit = 0; item && unit < counts[i]; ++unit) item->OnCollectItem();
  }
  Player::Instance()->PostCollectItem(this, 0, false);
  dead = true;
}

StoredKeys Item_Bag::GetSerializedDictionary(Ref<Tile> tile) {
  StoredKeys keys = Item::GetSerializedDictionary(tile);
  // The number of entries goes in first, and loading needs it: without that key the bag comes back
  // empty. Two entries then use containItems0 and containItems1, with a counter key for each.
  keys.Write(kEntriesKey, Count(containItems));
  for (int i = 0; i < Count(containItems); ++i) keys.Write(IdKey(i), containItems[i]);
  for (int i = 0; i < Count(containItemsCounter); ++i) keys.Write(CountKey(i), containItemsCounter[i]);
  return keys;
}

void Item_Bag::DeserializeFromDictionary(const StoredKeys& data) {
  Item::DeserializeFromDictionary(data);
  // Loading appends below, so whatever the template put in the bag has to go first.
  SetContainingItems({}, {});
  const int entries = data.ReadOr(kEntriesKey, 0);
  // Reading ends at the first missing item key, even if the stored number promises more: with 3
  // promised and containItems1 absent, one entry is loaded. A missing count is read as 1, which
  // keeps the lists equally long.
  for (int i = 0; i < entries && data.Contains(IdKey(i)); ++i) {
    containItems.push_back(data.Get(IdKey(i)));
    containItemsCounter.push_back(data.ReadOr(CountKey(i), 1));
  }
}

}  // namespace grubbin
