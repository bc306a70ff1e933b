/*
 * Runs item drops, bags, pickup and recipes inside a Playtest and checks them by what ends up on
 * the map and in the hero's inventory. The drop cases fill a dropper's table or hand it item ids,
 * start it through Kill or DropItems, then advance game time, because items come out over several
 * frames. Pickup follows from where the hero stands. The inventory is reached through static
 * Player functions and the map through World::Instance(), so several cases clear or set the
 * inventory before they count anything.
 */
#include "chamber_objects/item_kinds.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/recipes_manager.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

const std::string kBag = "Items/Bag";

// Drop tables and recipe ingredients hold references to item templates rather than ids, so the
// tests look the template up first.
Ref<Item> TemplateOf(std::string_view id) { return World::Instance()->GetTemplateWithId<Item>(id); }

TEST(Drops, ADeadEnemysItemsLandOneByOneAndAreCollectedFromNearby) {
  Playtest game({.chamber = "arena"});
  Player::ClearInventory(true);
  const Ref<TileObject> enemy = game.Place(kSandbag, {5, 0});
  // The last number of an entry decides whether it drops: three carrots at 100 all land, while
  // fifty gems at 0 give none.
  enemy->itemsDropper->itemsToDropEntries = {{TemplateOf(kCarrot), 3, 100}, {TemplateOf("Items/Gem"), 50, 0}};
  enemy->Kill();
  EXPECT_EQ(game.FindAll(kCarrot).size(), 1);
  // One carrot is out as soon as the enemy dies. The other two follow within about 0.2 seconds,
  // which is what shows that they come one by one.
  EXPECT_NEAR(game.TimeUntil([&] { return game.FindAll(kCarrot).size() == 3; }), 0.2f, 0.04f);

  game.Run(1s);
  std::vector<Ref<Tile>> tiles;
  for (const Ref<TileObject>& carrot : game.FindAll(kCarrot)) {
    // AddOnce has to succeed for each carrot, so no two of them may share a tile.
    EXPECT_TRUE(AddOnce(tiles, carrot->tileParent));
    EXPECT_LT(Distance(carrot->GetPosition(), carrot->tileParent->GetPosition()), 0.001f);
    EXPECT_LT(Distance(carrot->GetPosition(), enemy->GetPosition()), 2);
  }
  EXPECT_EQ(Held(kCarrot), 0);

  game.Teleport(enemy->GetPosition());
  ASSERT_TRUE(game.RunUntil([] { return World::Instance()->itemsOnTheMap.empty(); }, 3s));
  EXPECT_EQ(Held(kCarrot), 3);
  EXPECT_EQ(Player::GetCollectedGems(), 0);
}

TEST(Drops, WhatFindsNoTileGoesIntoABagThatSurvivesASave) {
  Playtest game(Yard("e: Enemies/Sandbag", {"WWWW.....", ".e.W..@..", "W.WW....."}));
  Player::ClearInventory(true);
  const Ref<ItemsDropper> dropper = game.Find(kSandbag)->itemsDropper;
  // The walls leave three free tiles next to the sandbag. Two carrots land loose, and the other
  // three of the five items go into the bag, hence the count of "3" after the save.
  dropper->DropItems({.itemIds = ItemIds{kCarrot, kCarrot, "Items/MushroomTriple", "Items/Coin", "Items/Pod"}});
  // No game time passes between the two calls. The gem of the second one appears neither on the
  // map nor in the bag's count.
  dropper->DropItems({.itemIds = ItemIds{"Items/Gem"}});
  game.Run(1s);
  EXPECT_EQ(game.FindAll(kCarrot).size(), 2);
  EXPECT_FALSE(game.Find("Items/Gem"));

  game.QuitAndResume();
  const Ref<Item_Bag> bag = game.Find<Item_Bag>(kBag);
  EXPECT_EQ(bag->GetSerializedDictionary(bag->tileParent).Get("containItemsCount"), "3");
  bag->CollectMe();
  game.Run(2s);
  // One Items/MushroomTriple is credited as three Items/Mushroom, and the coin goes to the coin
  // counter.
  EXPECT_EQ(Held("Items/Mushroom"), 3);
  EXPECT_EQ(Held("Items/Pod"), 1);
  EXPECT_EQ(Player::GetCollectedCoins(), 1);
  EXPECT_FALSE(game.Find(kBag));
}

TEST(Drops, InACrampedSpotTheHerosBagLandsUnderHim) {
  // The yard is no more than the hero's tile and its eight neighbours.
  Playtest game(Yard("", {"...", ".@.", "..."}));
  game.Hero()->itemsDropper->DropItemsOnDeath({kCarrot}, {2});
  EXPECT_EQ(game.Find("Items/BagStomach")->tileParent, game.Hero()->playerTileParent);
}

TEST(Drops, OneWithNowhereToLandOrCutShortLeavesTheDropperFree) {
  Playtest game({.chamber = "arena"});
  const Ref<TileObject> enemy = game.Place(kSandbag, {5, 0});
  enemy->itemsDropper->itemsToDropEntries = {{TemplateOf(kCarrot), 5, 100}};
  enemy->Kill();
  // Five carrots need longer than two frames, so the drop is still under way when the node is
  // switched off.
  game.Step(2);
  ASSERT_TRUE(enemy->itemsDropper->IsDroppingInProgress());
  enemy->GetNode().SetActive(false);
  EXPECT_FALSE(enemy->itemsDropper->IsDroppingInProgress());

  const Ref<Player> hero = game.Hero();
  const Vec2 start = hero->GetPosition();
  const auto items = [] { return Count(World::Instance()->itemsOnTheMap); };
  const int before = items();
  Player::SetCollectedItems({{kCarrot, 10}});
  // Positions are in world units, hence the factor tileSize. Fifty tiles away there is no tile
  // under the hero, which the next assertion makes sure of.
  game.Teleport(start + Vec2(50, 0) * World::tileSize);
  ASSERT_FALSE(hero->playerTileParent);
  hero->DropInventoryOnDeath();
  hero->itemsDropper->DropItems({.itemIds = ItemIds{kCarrot}});
  game.Run(0.5s);
  EXPECT_FALSE(hero->itemsDropper->IsDroppingInProgress());
  // A drop that finds no tile puts nothing on the map and also costs the hero nothing: he still
  // holds all ten carrots.
  EXPECT_EQ(items(), before);
  EXPECT_EQ(Held(kCarrot), 10);

  // A dropper still marked as busy would ignore this call, so the pod proves that it is free
  // again.
  game.Teleport(start);
  hero->itemsDropper->DropItems({.itemIds = ItemIds{"Items/Pod"}});
  EXPECT_TRUE(game.Find("Items/Pod"));
}

TEST(Drops, OneThatFailsOnTheWayLeavesTheDropperFreeForTheNext) {
  Playtest game({.chamber = "arena"});
  const Ref<ItemsDropper> dropper = game.Place(kSandbag, {5, 0})->itemsDropper;
  // The table is rolled after the wait, while the dropper is busy, and an entry that has lost its item fails there.
  dropper->itemsToDropEntries = {{TemplateOf(kCarrot), 1, 100}, {Ref<Item>(), 1, 100}};
  dropper->DropItems({.delay = 0.5f});
  game.Step(2);
  ASSERT_TRUE(dropper->IsDroppingInProgress());
  game.Run(1s);
  ExpectProblem("empty");
  EXPECT_FALSE(dropper->IsDroppingInProgress());
  // The carrot entry is sound and comes first, yet no carrot lands: one failing entry cancels the
  // whole roll.
  EXPECT_TRUE(game.FindAll(kCarrot).empty());

  dropper->itemsToDropEntries = {{TemplateOf(kCarrot), 2, 100}};
  // Without itemIds the dropper takes its items from the table, here two carrots.
  dropper->DropItems({});
  EXPECT_TRUE(game.RunUntil([&] { return !dropper->IsDroppingInProgress(); }, 2s));
  EXPECT_EQ(game.FindAll(kCarrot).size(), 2);
}

TEST(Drops, APadRollsThePremiumTableTooAndReachesFurther) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const Ref<ItemsDropper> dropper = game.Hero()->itemsDropper;
  dropper->itemsToDropEntries = {{TemplateOf(kCarrot)}};
  dropper->itemsToDropEntriesPremium = {{TemplateOf("Items/Gem")}};
  dropper->premiumFirst = true;
  EXPECT_THAT(dropper->RandomItemsToDrop(), ElementsAre("Items/Gem", kCarrot));
  // With a pad the reach is a square of seven by seven tiles with nine left out, so 49 - 9 = 40
  // tiles.
  dropper->PrepareTilesToDrop(2);
  EXPECT_EQ(dropper->tilesToDrop.size(), 7 * 7 - 3 * 3);
}

TEST(Items, ADamagedBagYieldsWhatCanBeMadeOut) {
  Playtest game({.chamber = "arena"});
  Player::ClearInventory(true);
  const Ref<Item_Bag> bag = game.Place<Item_Bag>(kBag, {4, 0});
  // Entry 0 names no known item and is passed over. Entry 1 has an unreadable counter and counts
  // as one carrot, entry 2 gives four pods. Entry 3 is absent, and the log at 4 is not handed out.
  // The huge count must not keep the loop running.
  bag->DeserializeFromDictionary({{"containItemsCount", "2000000000"},
                                  {"containItems0", "Items/Nonsense"},
                                  {"containItems1", kCarrot},
                                  {"containItems2", "Items/Pod"},
                                  {"containItems4", "Items/Log"},
                                  {"containItemsCounter1", "lots"},
                                  {"containItemsCounter2", "4"}});
  bag->CollectMe();
  game.Run(2s);
  EXPECT_EQ(Player::GetCollectedItems(), (OrderedMap<int>{{kCarrot, 1}, {"Items/Pod", 4}}));
}

TEST(Items, StayBehindAWallAndAHeartWaitsUntilItIsNeeded) {
  Playtest game(Yard("c: {id: Items/Carrot, offset: [-0.45, 0]}, h: Items/Heart", {"h.W.", ".@Wc", "..W."}));
  Player::ClearInventory(true);
  const Ref<Player> hero = game.Hero();
  // The wider grab distance brings the carrot within reach, so that the wall is what holds it
  // back.
  hero->distanceToGrabItem = 3;
  hero->ResetHeartsHalves();
  const Ref<Item> heart = game.Place<Item>("Items/Heart", {-1, 0});
  game.Run(1s);
  EXPECT_EQ(Held(kCarrot), 0);
  EXPECT_FALSE(heart->IsCollected());

  hero->SetHeartsHalves(1);
  game.Run(1s);
  // The heart is used up on pickup: it raises the hero from 1 half to at least 3 and never enters
  // the inventory.
  EXPECT_GE(hero->GetHeartsHalves(), 3);
  EXPECT_EQ(Held("Items/Heart"), 0);
}

TEST(Recipes, CountByTheScarcestIngredientAndTakeAllOrNothing) {
  Playtest game({.chamber = "arena"});
  const Ref<RecipesManager> recipes = RecipesManager::Instance();
  EXPECT_FALSE(recipes->GetRecipeWith(-1));
  EXPECT_FALSE(recipes->GetRecipeWith(recipes->GetRecipesCount()));
  const Ref<Recipe> recipe = recipes->GetRecipeWith("Recipe_Spikey");
  recipe->ingredients = {TemplateOf(kCarrot), TemplateOf("Items/Pod")};
  recipe->ingredientsCount = {2, 1};

  OrderedMap<int> items{{kCarrot, 5}, {"Items/Pod", 1}};
  Player::SetCollectedItems(items);
  // The carrots would do for 5 / 2 = 2 rounds but the single pod for one, and the smaller number
  // counts.
  EXPECT_EQ(recipe->HowManyCanBeDone(), 1);
  EXPECT_TRUE(recipe->CanBeDoneWith(items));
  // A successful call takes the ingredients out of the map it is given: 5 - 2 = 3 carrots and 1 -
  // 1 = 0 pods. The second call fails for want of a pod and must leave the three carrots alone.
  EXPECT_FALSE(recipe->CanBeDoneWith(items));
  EXPECT_EQ(items, (OrderedMap<int>{{kCarrot, 3}, {"Items/Pod", 0}}));
}

}  // namespace

}  // namespace grubbin
