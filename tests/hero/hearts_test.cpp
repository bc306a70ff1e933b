/*
 * Plays short scenes in a simulated chamber to check how the hero loses and regains half hearts,
 * dies, revives and parts with items. A hurt takes effect only after a delay, so the scenes let
 * game time run before they look. The inventory belongs to static Player functions, so its scenes
 * set or clear it first.
 */
#include "chamber_objects/item_kinds.h"
#include "chamber_objects/items_dropper.h"
#include "engine/base/time.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

TEST(GameClock, StandsStillUnderATokenExceptForActorsAndTheTokensOwner) {
  Playtest game({.chamber = "arena"});
  const Ref<Player> hero = game.Hero();
  const Ref<TileObject> actor = game.Place(kSandbag, {4, 0});
  // Blockers are kept by name and not counted: the second call adds nothing, and one removal below
  // is enough to free the clock.
  hero->AddPauseGameplayBlocker("mine");
  hero->AddPauseGameplayBlocker("mine");
  EXPECT_EQ(hero->GetDeltaTime(actor), 0);
  EXPECT_TRUE(hero->IsInputEnabled());
  // Asked on behalf of a token's own holder, that token is no pause; another one is.
  EXPECT_FALSE(hero->IsGamePlayPaused(nullptr, "mine"));

  hero->AddPauseGameplayBlocker("theirs");
  EXPECT_TRUE(hero->IsGamePlayPaused(nullptr, "mine"));
  TileObject::AddActor(actor);
  EXPECT_EQ(hero->GetDeltaTime(actor), kFrameTime);

  hero->RemovePauseGameplayBlocker("theirs");
  hero->RemovePauseGameplayBlocker("mine");
  EXPECT_EQ(hero->GetDeltaTime(), kFrameTime);
}

TEST(Hearts, AHitLandsAfterTheFlashAndShieldsHimForAWhile) {
  Playtest game({.chamber = "arena"});
  const Ref<Player> hero = game.Hero();
  hero->SetHeartsHalves(5);
  // Two hurts in the same frame cost a single half: 5 becomes 4, not 3.
  hero->GetHurt(1);
  hero->GetHurt(1);
  EXPECT_NEAR(game.TimeUntil([&] { return hero->GetHeartsHalves() == 4; }), 0.2f, 0.04f);

  game.Run(0.3s);
  // About 0.5 seconds after the first hurt this one is swallowed, while the one at 0.9 seconds
  // lands, so the shield ends in between.
  hero->GetHurt(1);
  game.Run(0.4s);
  EXPECT_EQ(hero->GetHeartsHalves(), 4);
  hero->GetHurt(1);
  game.Run(0.3s);
  EXPECT_EQ(hero->GetHeartsHalves(), 3);
}

TEST(Hearts, OnlyAForcedHurtGetsThroughTheHealingAura) {
  Playtest game({.chamber = "arena"});
  game.Hero()->HealPlayer();
  game.Hero()->GetHurt(1);
  game.Hero()->GetHurt(2, nullptr, true);
  game.Run(1s);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 4);
  // Healing stops at 6 halves, where 4 + 5 would give 9.
  game.Hero()->HealHeartsHalves(5);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 6);
}

TEST(Hearts, AKillingHitIsReportedAndLeadsToTheDeathScreen) {
  Playtest game({.chamber = "arena"});
  const Ref<Player> hero = game.Hero();
  hero->GetHurt(100, game.Place(kSandbag, {2, 0}));
  ASSERT_TRUE(game.RunUntil([&] { return hero->IsPlayerDead(); }));
  EXPECT_EQ(hero->GetHeartsHalves(), 0);
  EXPECT_FALSE(hero->IsInputEnabled());
  EXPECT_NEAR(game.TimeUntil([&] { return !hero->deathAnimationInProgress; }), 0.35f, 0.04f);

  const auto& [name, values] = game.Fakes().analytics->events.back();
  EXPECT_EQ(name, "playerDied");
  EXPECT_THAT(values,
              testing::UnorderedElementsAre(testing::Pair("chamber", "arena"), testing::Pair("byThis", kSandbag)));
}

TEST(Hearts, TheRevivalShowsHimAndHisSquadAndShieldsHim) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const Ref<Player> hero = game.Hero();
  hero->SetVisible(false);
  hero->myPoops[0]->SetVisible(false);
  hero->playerDead = true;

  hero->ReanimatePlayer(2);
  EXPECT_TRUE(hero->IsVisible());
  EXPECT_TRUE(hero->myPoops[0]->IsVisible());
  // A hurt 1.7 seconds after the revival does nothing; one at 2.1 seconds takes 2 down to 1.
  game.Run(1.7s);
  hero->GetHurt(1);
  game.Run(0.4s);
  EXPECT_EQ(hero->GetHeartsHalves(), 2);
  hero->GetHurt(1);
  game.Run(0.3s);
  EXPECT_EQ(hero->GetHeartsHalves(), 1);
}

TEST(Inventory, DeathLeavesAFifthOfTheOrdinaryItemsInOneBag) {
  Playtest game({.chamber = "arena"});
  // A fifth of 12 carrots is 2.4, which gives 2, and a fifth of 3 mushrooms is 0.6, which still
  // gives 1. The key stays with him.
  Player::SetCollectedItems(
      {{kCarrot, 12}, {"Items/FromADamagedSave", 9}, {"Items/Mushroom", 3}, {"Items/KeyWell", 1}});
  game.Hero()->DropInventoryOnDeath();

  ASSERT_EQ(game.FindAll("Items/BagStomach").size(), 1);
  const Ref<Item_Bag> bag = game.Find<Item_Bag>("Items/BagStomach");
  EXPECT_THAT(bag->containItems, ElementsAre(kCarrot, "Items/Mushroom"));
  EXPECT_THAT(bag->containItemsCounter, ElementsAre(2, 1));
  EXPECT_EQ(Held(kCarrot), 10);
  EXPECT_EQ(Held("Items/Mushroom"), 2);
  EXPECT_EQ(Held("Items/KeyWell"), 1);
}

TEST(Inventory, ADeathShareThatCannotBeDroppedStaysWithTheHero) {
  Playtest game({.chamber = "arena"});
  Player::SetCollectedItems({{kCarrot, 10}});
  // This delayed drop is still pending when the share is due, so no bag appears and the 10 carrots
  // must stay whole.
  game.Hero()->itemsDropper->DropItems({.delay = 1, .itemIds = ItemIds{"Items/Pod"}});
  game.Hero()->DropInventoryOnDeath();
  EXPECT_FALSE(game.Find("Items/BagStomach"));
  EXPECT_EQ(Held(kCarrot), 10);
}

TEST(Inventory, ConsumingMoreThanIsHeldRemovesTheEntry) {
  Playtest game({.chamber = "arena"});
  Player::ClearInventory(true);
  Player::AddItemToInventory(kCarrot, 3);
  Player::AddItemToInventory("", 5);
  Player::ConsumeItem("Items/Pod", 1, true);
  Player::ConsumeItem(kCarrot, 5, true);
  EXPECT_TRUE(Player::GetCollectedItems().empty());
  // Coins have no floor at zero, whereas an item's entry goes away.
  Player::SpendCoins(4);
  EXPECT_EQ(Player::GetCollectedCoins(), -4);
}

}  // namespace

}  // namespace grubbin
