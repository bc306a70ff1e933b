/*
 * Plays through the props of a chamber, from containers, trees and pedestals to signs, statues and
 * the adventure observer. Most cases tap a prop, let the game run until its state changes, and
 * then look at its dead flag, the items and the hero's input. Props that talk go through the
 * shared ConversationManager, so a case has to wait for the talk, then skip or answer it before
 * play goes on. Reenter and QuitAndResume check what a prop keeps when its chamber is entered
 * again or the game is loaded; objects are looked up anew after them.
 */
#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "chamber_objects/props/item_trees.h"
#include "chamber_objects/props/simple_props.h"
#include "chamber_objects/props/tile_object_pedestal.h"
#include "chamber_objects/tile_object_broken_bridge.h"
#include "chamber_objects/tile_object_container.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "hero/fart_freeze.h"
#include "saves/save_slots_manager.h"
#include "story/conversation_button.h"
#include "story/conversation_manager.h"
#include "story/conversation_object.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

bool IsTalking() { return !ConversationManager::IsEndOfConversation(); }

// Waits for a conversation, lets its text finish typing and taps the first answer. It returns void
// because the ASSERT macros of GoogleTest leave the function with a plain return; they end this
// helper, not the test that called it.
void AnswerYes(Playtest& game) {
  ASSERT_TRUE(game.RunUntil(IsTalking));
  // Read only once the talk has begun, so that it is the object of this conversation.
  const Ref<ConversationObject> cloud = World::Instance()->currentConversationObject;
  game.Run(1s);
  ASSERT_TRUE(game.RunUntil([&] { return !cloud->typingInProgress; }));
  game.Run(1s);
  game.Tap(cloud->buttonDirection1);
  ASSERT_TRUE(game.RunUntilPlayable());
}

TEST(Container, ALockedOneTalksWithoutItsKeyAndOpensWithIt) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const auto chest = game.Place<TileObject_Container>("Enviro_Blockers/ChestLocked", {3, 0});
  game.Tap(chest);
  ASSERT_TRUE(game.RunUntil([&] { return !game.Hero()->IsInputEnabled(); }));
  // The hero's input is held for about half a second by the "closed_anim" blocker, and the talk is
  // awaited after that.
  EXPECT_NEAR(game.TimeUntil([&] { return !game.Hero()->inputBlockers.Has("closed_anim"); }), 0.5f, 0.04f);
  ASSERT_TRUE(game.RunUntil(IsTalking));
  EXPECT_THAT(ConversationManager::GetText(), testing::HasSubstr("buttgoblin_brainchest"));
  ASSERT_TRUE(game.SkipConversation());
  ASSERT_TRUE(game.RunUntilPlayable());
  game.Run(1s);

  // Two keys are handed over so that the count afterwards shows that opening uses up exactly one.
  Player::AddItemToInventory(chest->keyItem->elementId, 2);
  game.Tap(chest);
  ASSERT_TRUE(game.RunUntil([&] { return chest->dead; }, 2s));
  EXPECT_EQ(Held(chest->keyItem->elementId), 1);
  EXPECT_FALSE(World::Instance()->itemsOnTheMap.empty());
}

TEST(Container, ATrappedOneReleasesOneEnemyHoweverOftenItIsHit) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const auto barrel = game.Place<TileObject_Container>("Enviro_Blockers/BarrelTrapped", {3, 0});
  // Sets a known enemy in place of whatever the template carries, so that it can be found by its
  // id.
  barrel->enemySpawnOnFirstHit = Resources::Load<Enemy>("Elements/" + kSandbag);
  barrel->itemsDropper->itemsToDropEntries = {{World::Instance()->GetTemplateWithId<Item>(kCarrot)}};
  game.Tap(barrel);
  ASSERT_TRUE(game.RunUntil([&] { return barrel->immortal; }));
  // The hit makes the barrel immortal first, and the enemy comes out about 1.5 seconds later.
  EXPECT_NEAR(game.TimeUntil([&] { return static_cast<bool>(game.Find(kSandbag)); }), 1.5f, 0.04f);

  game.Run(1s);
  // This hit comes after the release. It must bring no second sandbag, and the carrot in the drop
  // table stays away too.
  barrel->Hurt(100);
  game.Run(2s);
  ASSERT_EQ(game.FindAll(kSandbag).size(), 1);
  EXPECT_LT(game.Find(kSandbag)->hp, game.Find(kSandbag)->startHp);
  EXPECT_FALSE(game.Find(kCarrot));
}

TEST(Container, AFreezeBringsTheHiddenEnemyOutFrozen) {
  Playtest game({.chamber = "arena"});
  const auto barrel = game.Place<TileObject_Container>("Enviro_Blockers/BarrelTrapped", {3, 0});
  Fart_Freeze::StartFreeze(barrel->GetPosition(), 1);
  // Nobody taps the barrel here, the freeze alone sets it off. The wait is a little longer than
  // the 1.5 seconds a trapped barrel takes to release its enemy.
  game.Run(1.7s);
  EXPECT_EQ(World::Instance()->enemiesOnTheMap.at(0)->GetState(), Enemy::State::Frozen);
}

TEST(ItemTree, IsHarvestedOnceAndGrowsBackWithTimeOrAVisit) {
  const std::string id = "Enviro_Blockers/MushroomTree";
  Playtest game(Yard("t: " + id, {".........", ".@....t..", "........."}, {kBasicPoop}));
  const Ref<TileObject_ItemTree> tree = game.Find<TileObject_ItemTree>(id);
  // Equal ends make the random regrowth time a fixed one, so that it can be measured.
  tree->timeToRegenerationRange = {5, 5};
  const auto harvest = [&] {
    game.Tap(tree);
    ASSERT_TRUE(game.RunUntil([&] { return tree->dead; }));
  };
  harvest();
  EXPECT_TRUE(game.Find("Items/Mushroom"));
  EXPECT_EQ(tree->GetSpriteRenderer()->sprite, tree->spriteEmptyTree);
  // A tree that accepts a poop again is ripe again; CanSendPoopOnMe stays false while it is empty.
  EXPECT_NEAR(game.TimeUntil([&] { return tree->CanSendPoopOnMe(nullptr); }), 4.8f, 0.1f);

  harvest();
  Reenter(game);
  // No game time is run after Reenter, so it is the visit and not the five-second timer that made
  // the tree ripe.
  EXPECT_TRUE(game.Find(id)->CanSendPoopOnMe(nullptr));
}

TEST(Pedestal, TakesOneCollectablePaysForItAndKeepsItOnShow) {
  const std::string id = "Enviro_Blockers/Pedestal";
  const std::string figure = "Items/ZonkFigure";
  Playtest game(Yard("p: " + id, {".....", ".@.p.", "....."}));
  Player::AddItemToInventory(figure, 2);
  const int coins = Player::GetCollectedCoins();
  game.Tap(game.Find(id));
  AnswerYes(game);
  game.Run(3s);
  EXPECT_GT(Player::GetCollectedCoins(), coins);

  Reenter(game);
  // The hero gets a second in which he could pick up the figure on show. He must still hold just
  // the one that is left of his two, and the pedestal, being disabled, takes no other.
  game.Run(1s);
  EXPECT_EQ(Held(figure), 1);
  EXPECT_EQ(game.FindAll(figure).size(), 1);
  EXPECT_FALSE(game.Find(id)->IsEnable());
}

TEST(RewardChest, OnlyTheOneThatWasAskedPaysAndOnlyOnce) {
  const std::string id = "Enviro_Blockers/AdvertisChest";
  Playtest game({.chamber = "arena"});
  // Keeps the hero from picking up the gem before it is counted on the map.
  game.Hero()->distanceToGrabItem = 0;
  // Both chests stand equally far from the hero. The answer reaches them through the shared
  // conversation manager, so the one that did not ask has to ignore it.
  const Ref<TileObject> other = game.Place(id, {-3, 0});
  const Ref<TileObject> chest = game.Place(id, {3, 0});
  game.Tap(chest);
  AnswerYes(game);
  game.Run(3s);
  EXPECT_TRUE(chest->dead);
  EXPECT_FALSE(other->dead);
  EXPECT_EQ(game.FindAll("Items/Gem").size(), 1);
}

TEST(RewardChest, BitesAPlayerWithAPad) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  game.Hero()->SetHeartsHalves(5);
  const Ref<TileObject> chest = game.Place("Enviro_Blockers/AdvertisChest", {4, 0});
  // Makes this chest the one that is asking. The events below are then raised directly in place of
  // a tapped answer.
  chest->OnTouchAction();
  ConversationManager::Instance()->onConversationEvent("samronchest_advertis_no");
  EXPECT_FALSE(chest->dead);
  ConversationManager::Instance()->onConversationEvent("samronchest_advertis_yes");
  game.Run(0.3s);
  EXPECT_TRUE(chest->dead);
  // The bite costs three halves, 5 - 3 = 2.
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 2);
}

TEST(Sign, TellsTheTextThatItsChamberGaveIt) {
  Playtest game(
      Yard("p: {id: Enviro_Blockers/Plate, textKey: pedestal_nocollectable}", {"......", ".@..p.", "......"}));
  // Entering the chamber again shows that the text key is kept with the object.
  Reenter(game);
  game.Tap(game.Find("Enviro_Blockers/Plate"));
  ASSERT_TRUE(game.RunUntil(IsTalking));
  // The text on show contains its key, so the key is enough to tell which text was chosen.
  EXPECT_THAT(ConversationManager::GetText(), testing::HasSubstr("pedestal_nocollectable"));
}

TEST(QueenStatue, RevivesTheGuardsAroundItWhileTheRecipeIsSought) {
  // The first sandbag is two tiles from the statue and the second nine, so one lies within its
  // reach and the other outside.
  Playtest game(Yard("Q: Enviro_Blockers/StatueQueen, e: Enemies/Sandbag", {"Q.e......e", "@........."}));
  // Gives the dead flags in the order of FindAll, nearer sandbag first, looked up afresh on each
  // call because the chamber is entered again in between.
  const auto deaths = [&] {
    std::vector<bool> dead;
    for (const Ref<TileObject>& enemy : game.FindAll(kSandbag)) dead.push_back(enemy->dead);
    return dead;
  };
  for (const Ref<TileObject>& enemy : game.FindAll(kSandbag)) enemy->Kill();
  Reenter(game);
  EXPECT_THAT(deaths(), testing::ElementsAre(true, true));
  // Before this quest is current, entering the chamber leaves both dead. With it, the nearer guard
  // is alive again and the farther one stays dead.
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(QuestId::kFindRecipe));
  Reenter(game);
  EXPECT_THAT(deaths(), testing::ElementsAre(false, true));
}

TEST(HintObject, PointsOnceThereIsAPoopAndUntilOneIsSent) {
  Playtest game({.chamber = "arena"});
  const auto hint = game.Place<TileObject_EnviromentTutorial>("Enviro_Blockers/HintBarricade", {4, 0});
  const auto points = [&] { return hint->meshTutorial->IsActiveSelf(); };
  game.Run(0.5s);
  EXPECT_FALSE(points());
  const Ref<Poop> poop = game.AddPoop(kBasicPoop)->myPoop;
  EXPECT_NEAR(game.TimeUntil(points), 0.2f, 0.06f);
  game.Tap(hint);
  game.Step();
  // The poop is called back before its work is done, yet the hint stays hidden: having sent one is
  // enough. The frame before it lets the tap take effect.
  poop->CancelAttack(false, false);
  game.Run(0.5s);
  EXPECT_FALSE(points());
}

TEST(Scenery, KeepsItsLookAndAMendedBridgeStaysPassable) {
  const std::string bridge = "Enviro_Blockers/BrokenBridge";
  Playtest game(
      Yard("B: " + bridge +
               ", c: {id: Enviroments/Cart, color: FF000080, scale: '-1.5', rotationZ: '30', aboveEverything: 'True'}",
           {"c.@.B.."}));
  EXPECT_TRUE(game.Find(bridge)->tileParent->IsBlocker());
  // The bridge blocks its tile until this call. The disabled collider and the visible leftover
  // sprite must then both come back from the save.
  game.Find<TileObject_BrokenBridge>(bridge)->BridgeFixed();
  game.QuitAndResume();
  EXPECT_FALSE(game.Find(bridge)->GetCollider()->IsEnabled());
  EXPECT_TRUE(game.Find(bridge)->leftOverSpriteRenderer->IsEnabled());

  const Ref<TileObject> cart = game.Find("Enviroments/Cart");
  EXPECT_EQ(cart->GetSpriteRenderer()->color.ToHex(), "FF000080");
  // A negative scale mirrors the cart sideways only: the height keeps the positive 1.5.
  EXPECT_EQ(cart->meshSceneObject->LocalScale(), Vec2(-1.5f, 1.5f));
  EXPECT_EQ(cart->GetNode().Rotation(), 30);
  EXPECT_EQ(cart->GetNode().Depth(), -10);
}

TEST(Scenery, TheMountainPuffsAgainAndAgain) {
  Playtest game({.chamber = "arena"});
  const auto mountain = game.Place<TileObject_Enviroment>("Enviro_Blockers/FartMountain", {3, 0});
  const auto puffs = [&] { return mountain->mountainFartParticleSpriteRenderer->IsEnabled(); };
  for (int round = 0; round < 2; ++round) {
    // The pause before a puff is longer than 6 seconds and has to end within 17, and the puff
    // itself lasts 3. The second round shows that the cycle starts over.
    EXPECT_GT(game.TimeUntil(puffs, 17s), 6);
    EXPECT_NEAR(game.TimeUntil(std::not_fn(puffs)), 3, 0.05f);
  }
}

TEST(AdventureObserver, DeclaresTheAdventureWonAtTheFifthSock) {
  const std::string sock = "Items/Adventure_SockChristmas";
  Playtest game(
      Yard("o: {id: Others/AdventureObserver, adventureId: adventure_christmas}", {"o....", "..@..", "....."}));
  // Four socks are one short, so a second of play must change nothing. The fifth starts the
  // closing talk.
  Player::AddItemToInventory(sock, 4);
  game.Run(1s);
  EXPECT_TRUE(game.Hero()->IsInputEnabled());

  Player::AddItemToInventory(sock, 1);
  ASSERT_TRUE(game.RunUntil(IsTalking));
  ASSERT_TRUE(game.SkipConversation());
  ASSERT_TRUE(game.RunUntilPlayable());
  EXPECT_TRUE(SaveSlotsManager::Instance()->GetAdventumeSuccess());
  // The observer is gone once the adventure is won, so it cannot declare the success again.
  EXPECT_FALSE(game.Find("Others/AdventureObserver"));
}

TEST(AdventureObserver, AHeroWhoNeverStoodOnATileKeepsHisInput) {
  Playtest game(
      Yard("o: {id: Others/AdventureObserver, adventureId: adventure_christmas}", {"o....", "..@..", "....."}));
  const Ref<Player> hero = game.Hero();
  game.Teleport(hero->GetPosition() + Vec2(0, 20 * World::tileSize));
  // The hero is now off the yard, and with his former tile cleared too there is none left to fall
  // back on.
  hero->playerTileParentOld = nullptr;
  Player::AddItemToInventory("Items/Adventure_SockChristmas", 5);
  game.Run(1s);
  // Five socks would be enough to win, but nobody appears to talk to him. Blocking his input here
  // would leave him stuck, as no conversation would come to release it.
  EXPECT_TRUE(hero->IsInputEnabled());
  EXPECT_FALSE(game.Find("Characters/DuckExplain"));
}

}  // namespace

}  // namespace grubbin
