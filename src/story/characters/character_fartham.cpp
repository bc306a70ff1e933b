/*
 * Sells draws from a small prize table by way of a conversation. A tap picks the lines by whether
 * the hero can pay; the "yes" answer comes back as an event, which takes the coins and draws the
 * prize at once. The items fall only after the conversation has ended, in a sequence of their own.
 */
#include "story/characters/character_fartham.h"

#include "core/input_manager.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

constexpr int kGemChance = 26;
constexpr int kFewestItems = 3;
constexpr int kMostCarrots = 5;
constexpr int kMostLegs = 7;
constexpr int kDropDistance = 2;
constexpr float kSaveDelay = 1;

/// The bound is drawn anew for every item, which makes large heaps rare.
ItemIds DrawHeap(std::string_view id, int most) {
  // The list grows while its count is below a freshly drawn bound. At three items, a bound of 3
  // ends the heap, while a bound of 5 adds a fourth item and leads to another draw.
  ItemIds items;
  while (Count(items) < Random::Range(kFewestItems, most + 1)) items.emplace_back(id);
  return items;
}

}  // namespace

Character_Fartham::Prize Character_Fartham::DrawPrize() {
  if (Random::Chance(kGemChance)) return {1, {"Items/Gem"}};
  // Reached only when the gem has failed, so this half is taken from the remaining 74 percent: 37
  // for carrots and 37 for legs.
  if (Random::Chance(50)) return {2, DrawHeap("Items/Carrot", kMostCarrots)};
  return {3, DrawHeap("Items/ButtcrawlerLeg", kMostLegs)};
}

void Character_Fartham::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("coinsToPlay", coinsToPlay);
  fields("coinsToPlayPremium", coinsToPlayPremium);
}

void Character_Fartham::OnAwakeAndRegisterDelegates() {
  OnCharacterAwake();
  // Replacing the one price field keeps the check in CanHeroPay and the payment in step.
  if (InputManager::IsPad()) coinsToPlay = coinsToPlayPremium;
  onGenerated.Add(this, [this] { Loop("idle"); });
  ConversationManager::Instance()->onConversationEvent.Add(this, &Character_Fartham::OnConversationEventDelegate);
}

bool Character_Fartham::CanHeroPay() const { return Player::GetCollectedCoins() >= coinsToPlay; }

void Character_Fartham::OnTouchAction() {
  std::vector<std::string> talk;
  if (TakeFirstTalk()) talk.emplace_back("fartham_begin1");
  talk.emplace_back(CanHeroPay() ? "fartham_play" : "fartham_empty");
  Talk(std::move(talk));
}

void Character_Fartham::OnConversationEventDelegate(const std::string& answer) {
  // The event is shared, so answers given to other figures arrive here too.
  if (answer != "conversation_fartham_yes") return;
  Player::SpendCoins(coinsToPlay);
  Prize prize = DrawPrize();
  PlaySound("reward");
  World::Instance()->AddConversation(fmt::format("#cmd=Animate:reward{}:0", prize.kind));
  Start(WaitToDrop(std::move(prize.items)));
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("Fartham item drop", {.delay = kSaveDelay});
}

Sequence Character_Fartham::WaitToDrop(ItemIds itemsToDrop) {
  co_await ConversationObject::WaitForConversation();
  itemsDropper->DropItems({.itemIds = std::move(itemsToDrop), .minDistance = kDropDistance});
}

}  // namespace grubbin
