#include <algorithm>
#include <array>

#include "core/animation_framework.h"
#include "economy/inventory_screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "front_end/menu_options_screen.h"
#include "hero/player_user_interface.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

bool HasStopped() { return !PlayerUserInterface::Instance()->IsInMove(); }

TEST(Walking, HeCrossesTheScreenInAboutFiveSecondsAndFactorsMultiply) {
  Playtest game({.chamber = "arena"});
  const float width = 2 * Camera::Main()->HalfSize().x;
  const Vec2 start = game.Hero()->GetPosition() - Vec2(width / 2, 0);
  game.Teleport(start);
  const Ref<PlayerUserInterface> controls = PlayerUserInterface::Instance();
  controls->PlayerMove(start + Vec2(width, 0));
  EXPECT_NEAR(game.TimeUntil(HasStopped), 5, 0.6f);

  const float speed = controls->GetSpeed();
  controls->SetSpeedMultiplier("web", 0.5f);
  controls->SetSpeedMultiplier("mud", 0.5f);
  EXPECT_FLOAT_EQ(controls->GetSpeed(), speed / 4);
  controls->RemoveSpeedMultiplier("web");
  EXPECT_FLOAT_EQ(controls->GetSpeed(), speed / 2);
}

TEST(Walking, ATapLeadsHimRoundAWall) {
  Playtest game(Yard("", {".......", "..W....", ".@W....", "..W....", "..W...."}));
  const Vec2 goal = game.Hero()->GetPosition() + Vec2(3 * World::tileSize, 0);
  game.Tap(goal - Vec2(0, PlayerUserInterface::Instance()->playerOffsetInRelationToTouchY));
  ASSERT_FALSE(HasStopped());
  ASSERT_TRUE(game.RunUntil(HasStopped));
  EXPECT_LT(Distance(game.Hero()->GetPosition(), goal), 0.5f);
}

// Slid from one grave's cell into the next one's, he counts as standing on the free cell that he last stood on, as his
// squad does: a route from the grave's cell that he came through would lead him into the graves.
TEST(Walking, ATapFromTheRoomBesideTwoGravesLeadsHimFromTheFreeCellHeLastStoodOn) {
  Playtest game(Yard("g: Enviroments/Grave", {".......", ".......", ".@.gg..", "......."}));
  const std::vector<Ref<TileObject>> graves = game.FindAll("Enviroments/Grave");
  ASSERT_EQ(graves.size(), 2u);
  // By value: a pair of references would outlive the positions it was made from.
  const auto [left, right] =
      std::ranges::minmax(std::array{graves[0]->GetPosition(), graves[1]->GetPosition()}, {}, &Vec2::x);
  game.Teleport(left - Vec2(0, World::tileSize));
  game.Teleport(left + Vec2(0.6f, -0.6f));
  game.Teleport(right + Vec2(-0.6f, -0.6f));
  ASSERT_TRUE(game.Hero()->GetTileUnder()->IsBlocker());
  ASSERT_TRUE(game.Hero()->GetTileUnderOld()->IsBlocker());

  const Vec2 goal = left + Vec2(0, 2 * World::tileSize);
  game.Tap(goal - Vec2(0, PlayerUserInterface::Instance()->playerOffsetInRelationToTouchY));
  EXPECT_TRUE(game.RunUntil([&] { return Distance(game.Hero()->GetPosition(), goal) < 0.5f; }, 5s))
      << fmt::format("he stopped {:.2f} cells from it", Distance(game.Hero()->GetPosition(), goal) / World::tileSize);
}

TEST(Walking, ATapOnAWallTakesHimUpToItAndThenHeRests) {
  Playtest game(Yard("", {"...W.", ".@.W.", "...W."}));
  const Vec2 start = game.Hero()->GetPosition();
  game.Tap(start + Vec2(2 * World::tileSize, -0.4f));
  ASSERT_TRUE(game.RunUntil(HasStopped, 3s));
  EXPECT_GT(game.Hero()->GetPosition().x, start.x + World::tileSize);
  EXPECT_THAT(game.Hero()->animationFramework->GetCurrentAnimation(), testing::StartsWith("idle"));
}

TEST(Walking, HeFollowsADraggedFingerAndStopsWhenItLifts) {
  Playtest game({.chamber = "arena"});
  const Vec2 start = game.Hero()->GetPosition();
  game.Press(Playtest::PixelOf(start + Vec2(2, 0)));
  game.Run(0.3s);
  EXPECT_EQ(game.Hero()->GetPosition(), start);

  game.DragTo(Playtest::PixelOf(start + Vec2(4, 0)));
  game.Run(1s);
  EXPECT_GT(game.Hero()->GetPosition().x, start.x + 3);
  game.Release();
  EXPECT_TRUE(HasStopped());
}

// A finger's slip is measured at the world's scale, which a window narrower than the interface shows larger.
TEST(Walking, ATapThatSlipsALittleLeadsHimThereInANarrowWindowAsInAWideOne) {
  for (const Vec2i shape : {Vec2i(1280, 720), Vec2i(720, 1100)}) {
    SCOPED_TRACE(fmt::format("{} x {}", shape.x, shape.y));
    Playtest game({.chamber = "arena", .screen = shape});
    const Vec2 start = game.Hero()->GetPosition();
    game.Press(Playtest::PixelOf(start + Vec2(2, 0)));
    game.DragTo(Playtest::PixelOf(start + Vec2(2.25f, 0)));
    game.Release();
    EXPECT_FALSE(HasStopped()) << "the tap was taken for the end of a drag";
  }
}

TEST(Walking, WithTheJoystickADragSteersAndAGroundTapDoesNothing) {
  Playtest game({.chamber = "arena", .controls = InputType::TouchJoystick});
  const Vec2 start = game.Hero()->GetPosition();
  game.Tap(start + Vec2(3, 0));
  game.Run(0.5s);
  EXPECT_EQ(game.Hero()->GetPosition(), start);

  game.Press({500, 250});
  game.DragTo({500, 400});
  game.Run(1s);
  game.Release();
  game.Run(0.3s);
  const Vec2 stop = game.Hero()->GetPosition();
  EXPECT_GT(stop.y, start.y + 3);
  game.Run(0.5s);
  EXPECT_LT(Distance(game.Hero()->GetPosition(), stop), 0.01f);
}

// A push at a fence with open ground behind it: he walks up to the fence, and only there is he turned round it.
TEST(Walking, AStickTakesHimUpToAFenceBeforeItTurnsHimRoundIt) {
  PlaytestOptions yard =
      Yard("w: Tiles/Fence", {"...........", ".wwwwwwwww.", "...........", "...........", ".....@.....", "..."});
  yard.controls = InputType::TouchJoystick;
  Playtest game(yard);
  const Vec2 start = game.Hero()->GetPosition();
  const float touching = start.y + 2.5f * World::tileSize - game.Hero()->myCollider->Radius();

  const Vec2 finger = Playtest::PixelOf(start);
  game.Press(finger);
  game.DragTo(Playtest::PixelOf(start + Vec2(0, 2)));
  float gapAtTheTurn = -1;
  for (int frame = 0; frame < 300 && gapAtTheTurn < 0; ++frame) {
    game.Step();
    if (std::abs(game.Hero()->GetPosition().x - start.x) > 0.05f)
      gapAtTheTurn = touching - game.Hero()->GetPosition().y;
  }
  game.Run(1s);
  game.Release();
  EXPECT_GE(gapAtTheTurn, 0);
  EXPECT_LT(gapAtTheTurn, World::tileSize / 2);
  EXPECT_GT(std::abs(game.Hero()->GetPosition().x - start.x), World::tileSize);
}

// A torch beside a column of rocks leaves a pocket in its cell, between its round foot and a rock's flat side. From
// there the way to the gap below starts backwards, round the torch; a slow drag at the gap, straight or slanted, still
// takes him through it within three seconds.
TEST(Walking, ASlowDragTakesHimOutOfThePocketBesideATorchAndThroughTheGap) {
  for (const InputType controls : {InputType::TouchJoystick, InputType::Touch}) {
    PlaytestOptions yard = Yard("i: Enviroments/Torch", {"......O...", "......O...", "......O...", ".....iO...",
                                                         "..@.......", ".....iO...", "......O...", "......O..."});
    yard.controls = controls;
    Playtest game(yard);
    const Vec2 torch = game.Find("Enviroments/Torch")->GetPosition();
    const Vec2 upperTorch = torch.y > game.Hero()->GetPosition().y ? torch : torch + Vec2(0, 2 * World::tileSize);
    const float beyondTheRocks = upperTorch.x + 1.5f * World::tileSize + game.Hero()->myCollider->Radius();
    for (const float degrees : {0, 20, 35, 50}) {
      SCOPED_TRACE(fmt::format("{}, {} degrees south of east", EnumName(controls), degrees));
      // Down the rock's side from the free cell above, into the torch's cell.
      game.Teleport(upperTorch + Vec2(0, World::tileSize));
      game.Teleport(upperTorch + Vec2(0.33f, 0.52f));
      game.Run(0.3s);
      ASSERT_TRUE(game.Hero()->GetTileUnder()->IsBlocker());

      const bool through =
          game.DragSlowly(-degrees, 180, 2, [&] { return game.Hero()->GetPosition().x > beyondTheRocks; });
      const Vec2 stop = (game.Hero()->GetPosition() - upperTorch) / World::tileSize;
      EXPECT_TRUE(through) << fmt::format("he stopped {:.2f} cells east of the torch and {:.2f} up", stop.x, stop.y);
    }
  }
}

// On the road, above the column of rocks whose gap the boulder filled, with trees to his right: the way to the gap
// goes back round the rocks and the torch beside them. A stick held at the gap takes him there.
TEST(Walking, AStickHeldAtTheRoadsGapFromAboveItsRocksTakesHimRoundToIt) {
  PlaytestOptions road{.chamber = "chamber_road"};
  road.controls = InputType::TouchJoystick;
  Playtest game(road);
  const Ref<TileObject> boulder = game.Find("Enviro_Blockers/EffortBlocker");
  const Vec2 gap = boulder->GetPosition();
  boulder->Kill();
  game.Run(1s);
  for (const float degrees : {30, 45, 60}) {
    SCOPED_TRACE(fmt::format("{} degrees south of east", degrees));
    game.Teleport(gap + Vec2(0, 4 * World::tileSize));
    game.Run(0.3s);
    const bool through =
        game.DragSlowly(-degrees, 240, 2, [&] { return game.Hero()->GetPosition().x > gap.x + World::tileSize; });
    const Vec2 stop = (game.Hero()->GetPosition() - gap) / World::tileSize;
    EXPECT_TRUE(through) << fmt::format("he stopped {:.2f} cells east of the gap and {:.2f} up", stop.x, stop.y);
  }
}

// Held against a long wall, at the end of a notch in it or against its plain side, whose only way round is a long one
// back or sideways, he stays where the stick puts him.
TEST(Walking, AStickHeldIntoALongWallDoesNotTakeHimTheLongWayRound) {
  for (const std::string_view underTheWall : {"......W.W......", "..............."}) {
    SCOPED_TRACE(underTheWall);
    PlaytestOptions yard = Yard("", {"...............", "...............", ".WWWWWWWWWWWWW.", std::string(underTheWall),
                                     "...............", ".......@......."});
    yard.controls = InputType::TouchJoystick;
    Playtest game(yard);
    const Vec2 start = game.Hero()->GetPosition();
    const Vec2 finger = Playtest::PixelOf(start);
    game.Press(finger);
    game.DragTo(Playtest::PixelOf(start + Vec2(0, 2)));
    game.Run(3s);
    const Vec2 stop = (game.Hero()->GetPosition() - start) / World::tileSize;
    game.Release();
    EXPECT_LT(std::abs(stop.x), 0.5f) << fmt::format("he went {:.2f} cells sideways", stop.x);
    EXPECT_GT(stop.y, 1) << "he never reached the wall";
  }
}

TEST(Walking, ThePadsStickTakesOverFromARouteAndItsTriggerSendsPoops) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop, kBasicPoop}, .controls = InputType::Pad});
  const Vec2 start = game.Hero()->GetPosition();
  PlayerUserInterface::Instance()->PlayerMove(start + Vec2(8, 0));
  InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, -1);
  game.Run(0.5s);
  InputFeed::SetPadAxis(PadAxis::HorizontalLeftPad, 0);
  EXPECT_TRUE(HasStopped());
  EXPECT_LT(game.Hero()->GetPosition().x, start.x - 1);

  const Ref<TileObject> enemy = game.Place(kSandbag, {-2, 0});
  InputFeed::SetPadAxis(PadAxis::RTButtonPad, 1);
  game.Step(4);
  EXPECT_EQ(enemy->poopsAttackingMe.size(), 1);
  game.Run(0.2s);
  EXPECT_EQ(enemy->poopsAttackingMe.size(), 2);
}

TEST(Portal, OpensWhereHeCanWalkAndTakesHimAway) {
  Playtest game(Yard("", {".W.", "W@.", ".WW"}, {kBasicPoop}));
  EXPECT_EQ(game.Hero()->GetTilesAround().size(), 2);
  game.Hero()->StartCreatePortalSequence("chamber_town");
  EXPECT_THAT(game.Hero()->GetTilesAround(), testing::Contains(game.Find("Exits/Townfart")->tileParent));
  EXPECT_FALSE(game.Hero()->IsGamePlayPaused());
  EXPECT_NEAR(game.TimeUntil([] { return !HasStopped(); }), 0.8f, 0.05f);
  ASSERT_TRUE(game.RunUntilInChamber("chamber_town"));
  EXPECT_EQ(game.Hero()->myPoops.size(), 1);
}

TEST(Portal, FromACellWithoutATileOpensBesideTheLastTileHeStoodOn) {
  Playtest game(Yard("", {"...", ".@.", "..."}));
  const Ref<Tile> last = game.Hero()->GetTileUnder();
  game.Teleport(last->GetPosition() + Vec2(0, 20 * World::tileSize));
  ASSERT_FALSE(game.Hero()->GetTileUnder());
  game.Hero()->StartCreatePortalSequence("chamber_town");
  const Vec2i apart = game.Find("Exits/Townfart")->tileParent->GetCell() - last->GetCell();
  EXPECT_TRUE(std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1);
  EXPECT_TRUE(game.RunUntilInChamber("chamber_town"));
}

// In the room beside a torch that stands in a gap of a wall, where no route leads, the cells round him are those of his
// own side, which a portal or a gift may use.
TEST(Portal, BesideATorchInAGapItIsOfferedOnlyCellsOnTheSideHeCameFrom) {
  Playtest game(Yard("t: Enviroments/Torch", {"..W..", ".@t..", "..W.."}));
  const Vec2i came = game.Hero()->GetTileUnder()->GetCell();
  game.Teleport(game.Find("Enviroments/Torch")->GetPosition() + Vec2(-0.55f, 0.3f));
  ASSERT_TRUE(game.Hero()->GetTileUnder()->IsBlocker());
  const std::vector<Ref<Tile>> around = game.Hero()->GetTilesAround();
  ASSERT_FALSE(around.empty());
  for (const Ref<Tile>& tile : around) EXPECT_LE(tile->GetCell().x, came.x);
}

TEST(Portal, HoldsNothingWhenItHasNoGroundOrCannotBeMade) {
  for (const bool portalExists : {true, false}) {
    PlaytestOptions options = Yard("", {"...", ".@.", "..."});
    if (!portalExists) options.files.push_back({"Elements/Exits/Townfart.yaml", "children: {}"});
    Playtest game(options);
    const Ref<Player> hero = game.Hero();
    if (portalExists) {
      // As a hero who never stood on a tile.
      game.Teleport(hero->GetPosition() + Vec2(0, 20 * World::tileSize));
      hero->playerTileParentOld = nullptr;
    }
    hero->StartCreatePortalSequence("chamber_town");
    game.Run(2s);
    if (!portalExists) ExpectProblem("Exits/Townfart");
    EXPECT_FALSE(game.Find("Exits/Townfart"));
    EXPECT_TRUE(hero->IsInputEnabled()) << portalExists;
    EXPECT_FALSE(hero->gameplayBlokcers.Has("portal")) << portalExists;
  }
}

TEST(Portal, LeadsToTheOutroAndTakesTheKeyWhileThatQuestIsCurrent) {
  Playtest game({.chamber = "arena", .files = {{"Scenes/outro_1.yaml", "children: {}"}}});
  *QuestManager::currentQuest = QuestManager::GetQuestWith(QuestId::kUseKey);
  Player::AddItemToInventory("Items/KeySamronGateKey1", 1);
  game.Hero()->StartCreatePortalSequence("chamber_town");
  EXPECT_EQ(Held("Items/KeySamronGateKey1"), 0);
  EXPECT_TRUE(game.RunUntilScene("outro_1", 20s));
}

TEST(Portal, ADeathOnTheWayInLeavesHimInTheChamberWithPausesWorking) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const Ref<Player> hero = game.Hero();
  hero->GetHurt(100);
  hero->StartCreatePortalSequence("chamber_town");
  ASSERT_TRUE(game.RunUntil([&] { return !hero->gameplayBlokcers.Has("portal"); }));
  game.Run(1s);
  ASSERT_TRUE(hero);
  EXPECT_FALSE(hero->IsVisible());

  hero->ReanimatePlayer();
  hero->ClearInputAndGameplayPausedBlockers();
  EXPECT_TRUE(hero->IsVisible() && hero->myPoops[0]->IsVisible());
  hero->AddPauseGameplayBlocker("test");
  EXPECT_TRUE(hero->IsGamePlayPaused());
}

TEST(Controls, AnEnemyThatWasOnceNearestToATouchBeatsANearerObject) {
  Playtest game({.chamber = "arena"});
  const Ref<TileObject> enemy = game.Place(kSandbag, {3, 0});
  const Ref<TileObject> crate = game.Place("Enviro_Blockers/Crate", {3, 0});
  const Vec2 touch = crate->GetTrueColliderPosition();
  enemy->SetPosition(enemy->GetPosition() + Vec2(0.1f, 0));
  EXPECT_EQ(PlayerUserInterface::GetActiveTileObject(touch), enemy);
  enemy->SetEnable(false);
  EXPECT_EQ(PlayerUserInterface::GetActiveTileObject(touch), crate);
}

TEST(Controls, ThePadsOptionsButtonOpensAndClosesTheOptions) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  const Ref<MenuOptionsScreen> options = InventoryScreen::Instance()->optionsScreenInstance;
  for (const bool open : {true, false}) {
    game.Press(PadButton::OptionsButtonPad);
    game.Run(1s);
    EXPECT_EQ(options->IsVisible(), open);
    EXPECT_EQ(game.Hero()->IsGamePlayPaused(), open);
    EXPECT_EQ(game.Hero()->IsInputEnabled(), !open);
  }
}

}  // namespace

}  // namespace grubbin
