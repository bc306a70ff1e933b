/*
 * Trades the hero's offal for coins between two figures: the bowl talks and does the sums, the dog
 * eats and pays. A "yes" makes the bowl list the exchangeable items, work out their worth, consume
 * them and pass the number of coins to the dog. His sequence then eats and drops the coins bit by
 * bit, and until it ends no further trade is accepted. The bowl looks up the dog when it is
 * generated and does not trade without him.
 */
#include "story/characters/offal_exchange.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/globals.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/conversation_manager.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kBeforeMeal = 0.2f;
constexpr int kBitesOfMeal = 7;
constexpr int kBitesPerCoin = 2;
/// The rest comes in one bag.
constexpr int kMostSingleCoins = 4;

}  // namespace

void Character_Rufus::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, [this] {
    Loop("idle");
    SetEnable(false);
  });
}

void Character_Rufus::DropCoins(int coins, Ref<Character_Bowl> bowl) {
  if (!IsDroppingCoinsInProgress()) drop_ = Start(RufusPoop(coins, bowl));
}

Sequence Character_Rufus::RufusPoop(int coins, Ref<Character_Bowl> bowl) {
  co_await Globals::WaitForGameplaySeconds({}, kBeforeMeal);
  bowl->GetAnimationFramework()->StartAnimation("offal_on", false, 1);
  co_await Eat(kBitesOfMeal);

  // Pays four single coins and then the rest together. For 7 coins, paid goes 1, 2, 3, 4 and the
  // bag holds the remaining 3; for 3 coins there is no bag, and for 5 the bag holds one.
  for (int paid = 0; paid < coins;) {
    co_await Eat(kBitesPerCoin);
    co_await PlayThrough("poop");
    const bool inBag = paid == kMostSingleCoins;
    const int count = inBag ? coins - paid : 1;
    itemsDropper->DropItems({.inBag = inBag, .itemIds = ItemIds{"Items/Coin"}, .itemCounters = {count}});
    paid += count;
  }

  Loop("idle");
  bowl->GetAnimationFramework()->StartAnimation("offal_off", false, 1);
}

Wait Character_Rufus::Eat(int bites) {
  // Has to come before the return, which reads the duration of the current animation: a clip of
  // 0.5 seconds makes seven bites last 3.5.
  Loop("eat");
  return Seconds(static_cast<float>(bites) * GetAnimationFramework()->GetDurationTime());
}

void Character_Bowl::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("forceCompleRescueRufus", forceCompleRescueRufus);
}

void Character_Bowl::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  onGenerated.Add(this, &Character_Bowl::OnGeneratedDelegate);
  ConversationManager::Instance()->onConversationEvent.Add(this, &Character_Bowl::OnConversationEventDelegate);
}

void Character_Bowl::OnGeneratedDelegate() {
  rufus_ = World::Instance()->GetTileObjectWith<Character_Rufus>();
  const auto rescue = QuestManager::GetQuestWith(QuestId::kRescueRufus);
  // Done before the dog's visibility is decided, so a forced rescue leaves him in view.
  if (forceCompleRescueRufus) {
    rescue->MakeMeReadyToComplete();
    rescue->MakeMeCompleted();
  }
  if (rufus_ && !rescue->IsCompleted()) rufus_->SetVisible(false);
}

void Character_Bowl::OnTouchAction() {
  std::vector<std::string> talk;
  if (TakeFirstTalk()) talk.emplace_back("bowl_begin1");
  if (QuestManager::IsFresh(QuestId::kTalkWithBowl)) {
    talk.insert(talk.end(), {"bowl_quest_rufus_begin1", "#cmd=CamMove:ShowChamberRufus:1"});
  } else if (QuestManager::IsActive(QuestId::kRescueRufus)) {
    talk.emplace_back("bowl_quest_rufus_begin2");
  }
  if (QuestManager::IsFresh(QuestId::kTalkWithBowl2)) talk.emplace_back("bowl_quest_rufus_complete");
  if (QuestManager::IsCompleted(QuestId::kRescueRufus))
    talk.emplace_back(CanHeroTrade() ? "bowl_shop" : "bowl_notenough");
  // Repeats the opening line when no quest has anything to add, so a tap does not start an empty
  // conversation.
  if (talk.empty()) talk.emplace_back("bowl_begin1");
  Talk(std::move(talk));
}

bool Character_Bowl::CanShowExplanationMark() {
  return QuestManager::IsCompleted(QuestId::kRescueRufus) && !QuestManager::IsCurrent(QuestId::kTalkWithBowl2) &&
         CanHeroTrade();
}

void Character_Bowl::OnConversationEventDelegate(const std::string& answer) {
  // A running payout is checked before anything is consumed, because DropCoins ignores a call
  // during one and the offal would be gone without payment.
  if (answer != "conversation_bowl_yes" || !rufus_ || rufus_->IsDroppingCoinsInProgress()) return;
  const std::vector<Offal> offal = GetOffalsForExchange();
  const int coins = CalculateOffalToCoinsExchangeValue(offal);
  // Offal worth less than one coin stays with the hero.
  if (coins <= 0) return;
  ConsumeOffalForExchange(offal);
  rufus_->DropCoins(coins, this);
}

std::vector<Character_Bowl::Offal> Character_Bowl::GetOffalsForExchange() {
  std::vector<Offal> offal;
  for (const auto& [id, count] : Player::GetCollectedItems()) {
    const auto item = World::Instance()->GetTemplateWithId<Item>(id);
    if (item && item->exchangeForACoinDividedByBase > 0 && count > 0) offal.push_back({item, count});
  }
  return offal;
}

int Character_Bowl::CalculateOffalToCoinsExchangeValue(const std::vector<Offal>& offal) {
  // The sum is 64 bits wide so that large counts do not overflow it, and it is divided once at the
  // end. With a base of 10, items worth 6 and 4 make one coin together, while dividing each
  // separately would give none.
  std::int64_t value = 0;
  for (const auto& [item, count] : offal) value += std::int64_t{item->exchangeForACoinDividedByBase} * count;
  return static_cast<int>(value / Item::exchangeForACoinBase);
}

void Character_Bowl::ConsumeOffalForExchange(const std::vector<Offal>& offal) {
  // Goes through the list made beforehand and not the hero's own collection, so removing items
  // does not disturb the loop.
  for (const auto& [item, count] : offal) Player::ConsumeItem(item, count);
}

}  // namespace grubbin
