/*
 * Joins a vendor's talk to its shop and hands out gifts in a bag. A touch handler gathers
 * conversation entries from the first-talk flag and the quest state, then passes them to
 * TalkAndOpenShop, which calls the vendor's own ShopAction when the conversation ends. Quest
 * changes come before the entries are chosen, so the talk reflects them.
 */
#include "story/characters/vendors.h"

#include "chamber_objects/item.h"
#include "economy/item_shop_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "hero/player.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

constexpr float kGiftDelay = 0.5f;

}  // namespace

bool Vendor::CanShowExplanationMark() { return !firstTalkDone && !QuestManager::IsCurrent(QuestToMe()); }

// Items and counts are matched by position, so both lists need the same length and order. Items
// are dereferenced for their ids and must not be null.
void Vendor::DropItems(const std::vector<Ref<Item>>& items, std::vector<int> itemsCount) {
  ItemIds ids;
  for (const auto& item : items) ids.push_back(item->elementId);
  DropBag(std::move(ids), std::move(itemsCount));
}

// The landing tiles are taken from around the hero at the time of the call, not after the delay.
void Vendor::DropBag(ItemIds ids, std::vector<int> counts) {
  itemsDropper->DropItems({.inBag = true,
                           .delay = kGiftDelay,
                           .itemIds = std::move(ids),
                           .itemCounters = std::move(counts),
                           .tilesToDrop = Player::Instance()->GetTilesAround(),
                           .minDistance = 0,
                           .dragToPlayer = true});
}

void Vendor::TalkAndOpenShop(std::vector<std::string> entries) {
  ConversationOptions options = UsualTalk();
  // The shop opens from this callback, so it does not cover the talk. The virtual call picks the
  // screen of the actual vendor.
  options.onConversationEnded = [self = Ref(this)] { self->ShopAction(); };
  Talk(std::move(entries), std::move(options));
}

std::string_view Character_Grosswold::QuestToMe() const { return QuestId::kTalkWithGrosswold; }
void Character_Grosswold::ShopAction() const { ItemShopScreen::Instance()->ShowItemShopScreen(); }

void Character_Grosswold::OnTouchAction() {
  firstTalkDone = true;
  std::vector<std::string> talk;
  // Without fresh news the list stays empty and still goes through TalkAndOpenShop.
  if (QuestManager::IsFresh(QuestToMe())) talk.emplace_back("grosswold_quest_vermin_complete");
  TalkAndOpenShop(std::move(talk));
}

std::string_view Character_Lorella::QuestToMe() const { return QuestId::kGiveFlowersToLorella; }
void Character_Lorella::ShopAction() const { ScrollShopScreen::Instance()->ShowScrollShopScreen(); }

void Character_Lorella::OnTouchAction() {
  // Must precede the test further down: on a first tap with the flowers freshly found, this
  // completes the giving quest, so the same tap can say lorella_begin1, then the thanks, and drop
  // the gift.
  if (QuestManager::IsFresh(QuestId::kFindFlowers)) QuestManager::GetQuestWith(QuestToMe())->MakeMeCompleted();

  std::vector<std::string> talk{TakeFirstTalk() ? "lorella_begin1" : "lorella_begin2"};
  if (QuestManager::IsFresh(QuestToMe())) {
    talk.emplace_back("lorella_quest_flowers_complete");
    DropOwnTable();
  }
  TalkAndOpenShop(std::move(talk));
}

std::string_view Character_Necromant::QuestToMe() const { return QuestId::kTalkWithNecromant; }
void Character_Necromant::ShopAction() const { UpgradeShopScreen::Instance()->ShowUpgradeScreen(); }

void Character_Necromant::OnTouchAction() {
  std::vector<std::string> talk;
  // Both entries can join one talk, with the greeting ahead of the quest line.
  if (TakeFirstTalk()) talk.emplace_back("necromant_begin1");
  if (QuestManager::IsFresh(QuestToMe())) talk.emplace_back("necromant_quest_elves");
  TalkAndOpenShop(std::move(talk));
}

}  // namespace grubbin
