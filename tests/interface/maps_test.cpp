/*
 * Opens the minimap and the world map in a running game and works them by taps and pad. The world
 * map has two uses: a plain view that a tap beside it closes, and a paid choice of destination,
 * which starts in the coin shop and ends in a refund or a portal. Helpers register visited
 * chambers, buy a portal and wait for the fade-in.
 */
#include "economy/coin_shop_screen.h"
#include "economy/coin_shop_slot.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_map.h"
#include "interface/world_map_markers.h"
#include "interface/world_map_screen.h"
#include "story/quest.h"
#include "story/quest_manager.h"
#include "support/game/story.h"
#include "world/chamber_low.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

Ref<WorldMapScreen> WorldMap() { return WorldMapScreen::Instance(); }

void Visit(std::string chamberId) { WorldGenerator::AddChamberLow(std::make_shared<ChamberLow>(std::move(chamberId))); }

// isVisible is already true while the map fades in, so it can't stand for an open map. A failed
// ASSERT leaves only this helper, and the calling test runs on.
void WaitForOpening(Playtest& game) {
  ASSERT_TRUE(WorldMap()->isVisible);
  ASSERT_TRUE(game.RunUntil([] { return !WorldMap()->fadeInInProgress; }));
}

// The tap on the slot both takes the price and opens the map, before a destination is chosen.
void BuyPortal(Playtest& game) {
  QuestManager::GetQuestWith("TownfartExplained")->state = Quest::QuestState::Completed;
  CoinShopScreen::Instance()->ShowCoinShopScreen();
  game.Run(1.5s);
  game.Tap(WorldMap()->farttownSlot);
  WaitForOpening(game);
}

TEST(Minimap, ShowsTheChamberWithTheHeroUntilTheHudHides) {
  Playtest game({.chamber = "arena"});
  const auto map = IngameMap::Instance();
  const auto hero = map->playerMarkSpriteRenderer;
  game.Step(2);
  EXPECT_FALSE(hero->IsVisibleToCamera());
  game.Tap(Hud()->mapButton);
  EXPECT_TRUE(hero->IsVisibleToCamera());

  const Vec2i cell = World::GetTiledPosition(game.Hero()->GetPosition());
  EXPECT_NEAR(map->mapTexture.Pixels()->GetPixel(cell.x, cell.y).a, 0.5f, 0.01f);
  EXPECT_EQ(map->mapTexture.Pixels()->GetPixel(0, 0).a, 0);
  const float before = hero->GetNode().LocalPosition().x;
  // Two tiles move the mark by 0.02 in its parent's units, which is 0.01 a tile.
  game.Teleport(game.Hero()->GetPosition() + Vec2(2 * World::tileSize, 0));
  EXPECT_NEAR(hero->GetNode().LocalPosition().x - before, 0.02f, 0.001f);

  Hud()->HideIngameInterface("talk");
  game.Run(1s);
  EXPECT_FALSE(hero->IsVisibleToCamera());
}

TEST(WorldMap, ThePlainViewClosesAtATapOnceItHasSettled) {
  Playtest game({.chamber = "arena"});
  WorldMap()->Show(false);
  WaitForOpening(game);
  EXPECT_NEAR(WorldMap()->meshSceneObject->LocalScale().x, 0.982f, 0.001f);
  // The fade-in is over, yet a tap at this moment is ignored; 0.3 seconds later the same tap
  // closes the map.
  game.TapPixel(kEmptyPixel);
  EXPECT_TRUE(WorldMap()->isVisible);

  game.Run(0.3s);
  game.TapPixel(kEmptyPixel);
  EXPECT_FALSE(WorldMap()->isVisible);
  EXPECT_NEAR(game.TimeUntil(IsPlayFree), 0.15f, 0.04f);
}

TEST(WorldMap, AQuestMarkerWithoutItsPictureIsReportedAndTheMapStillWorks) {
  Playtest game({.chamber = "arena"});
  JumpToQuest("RescueRufus");
  // With the child renamed, the lookup of "Mesh" fails; the marker must still be made and the map
  // must still close.
  WorldMap()->questMarkerTemplate->Find("Mesh")->SetName("Picture");
  WorldMap()->Show(false);
  WaitForOpening(game);
  EXPECT_TRUE(WorldMap()->questMarkerInstance);
  ExpectProblem("the world map's quest marker has no \"Mesh\"");
  game.Run(0.3s);
  game.TapPixel(kEmptyPixel);
  EXPECT_TRUE(game.RunUntil(IsPlayFree, 1s));
}

TEST(WorldMap, FastTravelRefundsAtTheExitAndOpensAPortalAtAMarker) {
  Playtest game({.chamber = "arena"});
  Visit("chamber_town");
  Visit("chamber_swamp");
  World::Instance()->myChamberLow->chamberId = "chamber_swamp";
  Player::CollectCoins(50);

  BuyPortal(game);
  EXPECT_EQ(Player::GetCollectedCoins(), 50 - WorldMap()->farttownSlot->costInCoins);
  // Two chambers are visited, but the one the hero is in gets no marker.
  ASSERT_EQ(WorldMap()->GetMarkers().size(), 1u);
  EXPECT_TRUE(WorldMap()->markerSceneObject->IsActiveInHierarchy());
  game.Run(0.3s);
  // The wait and tap that close the plain view do nothing here; the exit button closes the map and
  // pays the price back.
  game.TapPixel(kEmptyPixel);
  ASSERT_TRUE(WorldMap()->isVisible);
  game.Tap(WorldMap()->exitButton);
  EXPECT_EQ(Player::GetCollectedCoins(), 50);
  ASSERT_TRUE(game.RunUntil(IsPlayFree, 0.3s));

  BuyPortal(game);
  game.Tap(WorldMap()->GetMarkers().at(0));
  ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(game.Find(kTownfartId)); }));
  EXPECT_EQ(game.Find<TileObject_StartExit>(kTownfartId)->GetNextChamberName(), "chamber_town");
}

TEST(WorldMap, LeftBeforeItHasOpenedItNeverShows) {
  Playtest game({.chamber = "arena"});
  WorldMap()->Show(true);
  game.Tap(WorldMap()->exitButton);
  // No coins were collected or spent in this game, so the balance is the refund alone.
  EXPECT_EQ(Player::GetCollectedCoins(), WorldMap()->farttownSlot->costInCoins);
  EXPECT_FALSE(game.RunUntil([] { return WorldMap()->meshSceneObject->IsActiveSelf(); }, 1s));
  EXPECT_TRUE(IsPlayFree());
}

TEST(WorldMap, ThePadMovesOneMarkerForEachFlickAndGetsNoRefund) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  for (const char* id : {"chamber_town", "chamber_wild_crossroads", "chamber_swamp"}) Visit(id);
  WorldMap()->Show(true);
  WaitForOpening(game);
  const auto selected = [] { return (*TownfartMarkerButton::selectedWithPad)->GetChamberId(); };
  EXPECT_EQ(selected(), "chamber_town");
  for (const char* next : {"chamber_wild_crossroads", "chamber_swamp", "chamber_swamp"}) {
    // Holding the stick for half a second moves the selection once, and it goes back to 0 before
    // the next flick. The third flick finds nothing beyond the swamp, and the selection stays
    // there instead of wrapping round.
    InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, 1);
    game.Run(0.5s);
    EXPECT_EQ(selected(), next);
    InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, 0);
    game.Step(3);
  }
  game.Press(PadButton::BButtonPad);
  EXPECT_FALSE(WorldMap()->isVisible);
  EXPECT_EQ(Player::GetCollectedCoins(), 0);
}

}  // namespace
}  // namespace grubbin
