/*
 * Plays the tutorial from a new slot: the gate that opens for carrots, the altar with the first
 * recipe, the duck that comforts the hero after a death, and the farmer's field with its crawlers
 * and its hole. The fixture brings each test to the first moment of free play, and MeetTheFarmer
 * takes it on into the field. Several tests close or reload the game in the middle of an event and
 * check that it goes on properly. A reload builds the world again, so objects needed afterwards
 * are looked up anew.
 */
#include <regex>

#include "chamber_objects/tile_object_helper.h"
#include "core/global_settings.h"
#include "core/text_packing.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_interface.h"
#include "story/character_duck_tutorial.h"
#include "story/ingame_quest_tracking.h"
#include "story/quest_manager.h"
#include "story/quest_tracking_entry.h"
#include "support/game/story.h"
#include "support/game/yard.h"
#include "world/building_altar.h"
#include "world/tile_object_light.h"
#include "world/tile_object_start_exit.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

class Tutorial : public testing::Test {
 protected:
  // Loading main cuts the intro short. The checks that assert end the set-up at once, and the
  // test's body is then not run on a game that never became playable.
  void SetUp() override {
    game.StartSlot();
    ASSERT_TRUE(game.RunUntilScene("intro"));
    Stage::LoadScene("main");
    ASSERT_TRUE(game.RunUntil([] { return !ConversationOnScreen().empty(); }, 20s));
    EXPECT_THAT(Listen(game), ElementsAre("tutorial_start"));
    ASSERT_TRUE(game.RunUntilPlayable());
  }

  // Standing on the helper sets off the farmer's talk. Returns with the field's quest current and
  // its scroll dismissed, so that the hero can be moved at once.
  void MeetTheFarmer() {
    game.Teleport(World::Instance()->GetWorldHelper("ActivateHelper1")->GetPosition());
    EXPECT_THAT(Listen(game), ElementsAre("grosswold_tutorial"));
    // Widened for the farmer's scene; once that is over the light is back at 8.
    EXPECT_EQ(game.Find("Enviroments/Scarecrow")->GetLight()->size, Vec2(12));
    ASSERT_TRUE(game.RunUntil([] { return CurrentQuestId() == "KillAllButtcrawlers"; }, 20s));
    DismissScroll(game);
  }

  static void KillTheCrawlers() {
    // Goes through a copy, since a death may change the world's own list during the loop.
    for (const auto& enemy : Snapshot(World::Instance()->enemiesOnTheMap)) enemy->Kill();
  }
  static bool IsHoleOpen() {
    return World::Instance()->GetExitWith("grosswoldfield")->state == TileObject_StartExit::State::Open;
  }

  /// As the duck is stored in the tutorial's record.
  std::string StoredDuck() const {
    // The record is stored packed, so it is unzipped before the search. The result covers the
    // duck's element and both its offsets, so any shift of its place changes the string.
    const std::string record = Globals::Unzip(game.Record("slot1.chamber_tutorial"));
    std::smatch place;
    std::regex_search(record, place, std::regex("DuckTutorial:dead:[A-Za-z]+:offsetX:[^:]+:offsetY:[^:\\n]+"));
    return place.str();
  }

  Playtest game{{.scene = "menu"}};
};

TEST_F(Tutorial, ThreeCarrotsOpenTheGateAndThePoopButtonSurvivesAReload) {
  EXPECT_TRUE(QuestManager::IsCompleted("Tutorial"));
  const auto gate = game.Find("Enviro_Blockers/DoorStatue");
  Player::AddItemToInventory(kCarrot, 2);
  // Longer than the 0.3 seconds that the gate takes to open, so two carrots are shown not to be
  // enough.
  game.Run(1s);
  EXPECT_FALSE(gate->IsDead());
  Player::AddItemToInventory(kCarrot, 1);
  EXPECT_NEAR(game.TimeUntil([gate] { return gate->IsDead(); }), 0.3f, 0.05f);
  ASSERT_TRUE(game.RunUntilPlayable());

  game.Teleport(World::Instance()->GetTileObjectWith<Building_Altar>()->GetPosition() - Vec2(0, 1.3f));
  // Taps through whatever comes before the talk. The screen is looked at again just before each
  // tap, so that no tap skips a line of the talk itself, and ten rounds are the limit.
  for (int tap = 0; tap < 10 && ConversationOnScreen().empty(); ++tap) {
    game.Run(1s);
    if (ConversationOnScreen().empty()) game.TapPixel({640, 200});
  }
  EXPECT_THAT(Listen(game), ElementsAre("tutorial_first_poop"));
  ASSERT_TRUE(game.RunUntil([] { return IngameInterface::Instance()->canPooExplainMeshShowing; }));

  // Closed while the explanation of the button is still showing. The button has to be there after
  // the reload all the same.
  game.QuitAndResume();
  game.Run(1s);
  EXPECT_TRUE(IngameInterface::Instance()->buttonPoop->IsVisible());
}

TEST_F(Tutorial, AfterEveryDeathTheDuckComfortsTheHeroAtItsRestartPlace) {
  std::string lastStored;
  for (int death = 1; death <= 3; ++death) {
    SCOPED_TRACE(death);
    DieAndDeclineTheRevival(game);
    ASSERT_TRUE(game.RunUntil([] { return ConversationOnScreen() == "tutorial_death"; }));
    // Looked up after each death, since the restart builds the chamber again.
    const Vec2 restart = World::Instance()->GetWorldHelper("restart")->GetPosition();
    EXPECT_LT(Distance(game.Find("Characters/DuckTutorial")->GetPosition(), restart), 0.01f);
    EXPECT_THAT(Listen(game), ElementsAre("tutorial_death"));
    ASSERT_TRUE(game.RunUntilPlayable());

    // The first death moves it from where it was authored; from then on it stays put.
    if (death == 3) EXPECT_EQ(StoredDuck(), lastStored) << "its offset grew";
    // The second death leaves the string that the third is compared with. An offset added again at
    // each restart would make the two differ.
    lastStored = StoredDuck();
  }
}

TEST_F(Tutorial, AGameClosedWhileTheScrollFliesGoesOnWithItsRecipe) {
  Player::AddItemToInventory(kCarrot, 3);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("Enviro_Blockers/DoorStatue")->IsDead(); }));
  ASSERT_TRUE(game.RunUntilPlayable());
  const auto altar = [] { return World::Instance()->GetTileObjectWith<Building_Altar>(); };
  game.Teleport(altar()->GetPosition() - Vec2(0, 1.3f));
  // Stops as soon as the scroll counts as taken, so the game is closed before its flight is over.
  ASSERT_TRUE(game.RunUntil([&] { return altar()->scrollTaken; }));

  game.QuitAndResume();
  game.Run(2s);
  EXPECT_TRUE(altar()->scrollTaken);
  ASSERT_TRUE(IngameInterface::Instance()->buttonPoop->IsVisible());
  // A visible button is not enough: the click must leave one poop, which proves that the recipe is
  // known.
  IngameInterface::Instance()->buttonPoop->OnClick();
  game.Run(3s);
  EXPECT_EQ(game.Hero()->myPoops.size(), 1);
}

TEST_F(Tutorial, TheFarmerShutsTheHoleUntilTheFieldIsClearAlsoAfterADeath) {
  MeetTheFarmer();
  EXPECT_FALSE(IsHoleOpen());
  EXPECT_FALSE(game.Find("Characters/GrosswoldTutorial")->IsVisible());
  EXPECT_EQ(game.Find("Enviroments/Scarecrow")->GetLight()->size, Vec2(8));

  // Counted before the restart. Without the wait for a further load, the checks below could still
  // be reading the old field.
  const int loads = Stage::LoadCount();
  // Tells the duck of a death and restarts the chamber directly, with no fight to lose. The duck
  // has to know first, as its talk comes after the restart.
  Character_DuckTutorial::PlayerDeathHappen();
  World::Instance()->RestartScene(true);
  ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
  EXPECT_THAT(Listen(game), ElementsAre("tutorial_death"));
  ASSERT_TRUE(game.RunUntilPlayable());
  EXPECT_FALSE(IsHoleOpen());
  EXPECT_EQ(game.Log().Count("Brak helpera questu"), 0) << "a marker looked for a crawler of the field thrown away";

  KillTheCrawlers();
  ASSERT_TRUE(game.RunUntil(IsHoleOpen));
  // The hole opens first and the next quest follows a second later.
  // ASlotSavedBeforeTheHandOverLoadsWithTheNextQuest closes the game within that second.
  EXPECT_NEAR(game.TimeUntil([] { return CurrentQuestId() == "TalkWithGrosswold"; }), 1, 0.1f);
  EXPECT_THAT(game.Record("slot1.header"), testing::HasSubstr("currentQuest=TalkWithGrosswold"));
}

// The hole that the hero leaves by stays shut until the field is clear, so it is the crawlers that are pointed at.
TEST_F(Tutorial, TheFieldsMarkerShowsTheNearestCrawlerAndAfterItsDeathTheNext) {
  MeetTheFarmer();
  // Reads the markers in the scene, not the quest's entries: a marker counts only if it has an
  // entry and its icon is really shown.
  const auto marked = [] {
    std::vector<Ref<TileObject>> targets;
    for (const auto& marker : Stage::FindAllOfType<IngameQuestTracking>()) {
      if (marker->myEntry && marker->iconSpriteRenderer->GetNode().IsActiveInHierarchy()) {
        targets.push_back(marker->myEntry->tileObject);
      }
    }
    return targets;
  };
  // The living crawler closest to the hero, or null when none is left. Of two at the same distance
  // the first one found is kept.
  const auto nearest = [this] {
    Ref<TileObject> closest;
    for (const auto& crawler : game.FindAll("Enemies/Buttcrawler")) {
      const float away = Distance(crawler->GetPosition(), game.Hero()->GetPosition());
      if (!crawler->IsDead() && (!closest || away < Distance(closest->GetPosition(), game.Hero()->GetPosition()))) {
        closest = crawler;
      }
    }
    return closest;
  };

  // The crawlers wander, and the marker is chosen again only at a death, so only then is the nearest known.
  game.Run(1s);
  const std::vector<Ref<TileObject>> firstMarked = marked();
  ASSERT_EQ(firstMarked.size(), 1u);
  const Ref<TileObject> first = firstMarked.front();
  EXPECT_EQ(first->elementId, "Enemies/Buttcrawler");
  first->Kill();
  // Worked out right after the death, with no frame in between, before the others can wander off.
  // A second later the marker must still be on this one, even if another has come closer.
  const Ref<TileObject> next = nearest();
  game.Run(1s);
  EXPECT_THAT(marked(), ElementsAre(next));
  EXPECT_NE(next, first);
}

// A newcomer drags slowly from wherever he stands, and not quite at the gap: with the joystick, which a new game has,
// and without it. Once the farmer has spoken, every such drag takes the hero into the field, past the corners of the
// fence and the torches beside its post.
TEST_F(Tutorial, SlowDragsThatAreNotStraightTakeTheHeroThroughTheFarmersGate) {
  MeetTheFarmer();
  // The crawlers are alive, and a hit during a drag could stop or kill him.
  game.Hero()->SetCanNotBeAttacked();
  const Vec2 gate = World::Instance()->GetWorldHelper("BarrierToDestroyOnAction1")->GetPosition();
  // The field lies to the west, where x is smaller. Half a cell takes the line to the far side of
  // the gate's cell, and the hero's radius more means that his whole body is past it.
  const float fenceLine = gate.x - World::tileSize / 2 - game.Hero()->myCollider->Radius();
  // Farther off, a drag that is aimed wider leads at the trees beside the gate.
  const struct {
    Vec2 start;
    float widest;
  } starts[] = {{{1, 0.35f}, 35}, {{2, -0.35f}, 35}, {{3, 0}, 20}, {{4, 0.35f}, 20}};
  for (const InputType controls : {InputType::TouchJoystick, InputType::Touch}) {
    GlobalSettings::SetControlsType(controls);
    for (const auto& [start, widest] : starts) {
      for (const float degrees : {-35, -20, 0, 20, 35}) {
        // From one or two cells away all five angles are tried, from three or four only -20, 0 and
        // 20. That makes 16 drags for each way of control.
        if (std::abs(degrees) > widest) continue;
        SCOPED_TRACE(fmt::format("{}: {} cells east and {} up, {} degrees north of west", EnumName(controls), start.x,
                                 start.y, degrees));
        game.Teleport(gate + start * World::tileSize);
        game.Run(0.3s);
        // Angles run anticlockwise from east, so 180 is due west, and 20 degrees north of west is
        // 160.
        const bool through =
            game.DragSlowly(180 - degrees, 150, 3, [&] { return game.Hero()->GetPosition().x < fenceLine; });
        const Vec2 stop = (game.Hero()->GetPosition() - gate) / World::tileSize;
        EXPECT_TRUE(through) << fmt::format("he stopped {:.2f} cells east and {:.2f} up", stop.x, stop.y);
      }
    }
  }
}

TEST_F(Tutorial, ASlotSavedBeforeTheHandOverLoadsWithTheNextQuest) {
  MeetTheFarmer();
  KillTheCrawlers();
  ASSERT_TRUE(game.RunUntil([] { return QuestManager::IsCompleted("KillAllButtcrawlers"); }));
  game.QuitAndRestart();
  // Makes sure of the starting point: the crawlers' quest is complete, but the slot still names it
  // as the current one. Loading has to finish the hand-over, or the player would be left with a
  // quest that has nothing more to do.
  ASSERT_THAT(game.Record("slot1.header"), testing::HasSubstr("currentQuest=KillAllButtcrawlers"));

  game.StartSlot();
  ASSERT_TRUE(game.RunUntil([&] { return !game.ChamberId().empty(); }));
  DismissScroll(game);
  EXPECT_EQ(CurrentQuestId(), "TalkWithGrosswold");
  EXPECT_TRUE(IsHoleOpen());
}

}  // namespace
}  // namespace grubbin
