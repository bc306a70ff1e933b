/*
 * Plays short scripted games to check how quests are announced, carried out, pointed at and saved,
 * and how the interlude slips in between two chambers. A test builds its own Playtest, usually
 * jumps to a quest, acts as the player would, and then reads the interface, the quest manager or
 * the slot's stored records. The game's state lives in singletons, so the helpers ask for it
 * afresh on each call. Times are measured from the moment the previous wait ended, so the order of
 * the waits is part of what is checked.
 */
#include "chamber_objects/item.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "interface/camera_manager.h"
#include "interface/hud_helpers.h"
#include "interface/ingame_interface.h"
#include "interface/play_state.h"
#include "story/character_duck_in_stars.h"
#include "story/ingame_quest_tracking.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/story.h"
#include "support/game/yard.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Ref<QuestSubscreen> Scroll() { return IngameInterface::Instance()->questSubscreen; }
// Active in the hierarchy, so hiding the whole scroll hides the hint too, even if the hint's own
// node is left on.
bool TapHintShows() { return Scroll()->tapHintText->GetNode().IsActiveInHierarchy(); }

// Keeps the order of the quest's entries and leaves out the hidden ones, so ElementsAre with one
// target also proves that no second one is marked.
std::vector<Ref<TileObject>> MarkedTargets() {
  std::vector<Ref<TileObject>> targets;
  for (const auto& entry : QuestManager::GetCurrentQuest()->questTrackingEntries) {
    if (!entry->hidden) targets.push_back(entry->tileObject);
  }
  return targets;
}

// A scroll or an interlude takes the controls, the interface and the camera for a while. A token
// left in one of these sets would keep its part blocked after the show, and comparing the tokens
// themselves lets a failure print which one stayed.
void ExpectNothingHeld(const Playtest& game) {
  EXPECT_THAT(game.Hero()->inputBlockers.Tokens(), testing::IsEmpty());
  EXPECT_THAT(game.Hero()->gameplayBlokcers.Tokens(), testing::IsEmpty());
  EXPECT_THAT(IngameInterface::Instance()->visibleBlockers.Tokens(), testing::IsEmpty());
  EXPECT_FALSE(CameraManager::Instance()->blockCamera);
}

TEST(QuestScroll, ANewQuestWaitsForTheTalkOpensInTheMiddleAndLeavesNothingHeld) {
  Playtest game({.chamber = "arena"});
  JumpToQuest("TalkWithTombutt");
  // The touch begins a talk, so the next quest is set while someone is still speaking. Its scroll
  // has to wait for Listen to finish and for the camera to come to rest; the 0.2 seconds count
  // from there.
  game.Place("Characters/TomButt", {3, 0})->OnTouchTileObject();
  QuestManager::SetNextQuestAsCurrent(QuestManager::GetQuestWith("TalkWithButtadiel"));
  Listen(game);
  ASSERT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->moveInProgress; }));
  EXPECT_NEAR(game.TimeUntil([] { return Scroll()->showInProgress; }), 0.2f, 0.06f);

  const Ref<Node> paper = Scroll()->meshSceneObject;
  // The scroll's resting place in the corner is its local origin, so the middle of the screen is
  // 4.7 units below it, at a slightly larger scale.
  EXPECT_EQ(paper->LocalPosition(), Vec2(0, -4.7f));
  EXPECT_FLOAT_EQ(paper->LocalScale().x, 1.15f);
  EXPECT_NEAR(game.TimeUntil([] { return Scroll()->waitToHideInProgress; }), 0.73f, 0.06f);
  EXPECT_FALSE(TapHintShows());
  // Tapped as soon as the scroll starts waiting, which is too early to count. A second later the
  // hero is still blocked, and by then the hint is up.
  game.TapPixel({640, 200});
  game.Run(1s);
  EXPECT_FALSE(game.Hero()->IsInputEnabled()) << "The first half second ignores taps.";
  EXPECT_TRUE(TapHintShows());
  EXPECT_EQ(Scroll()->tapHintText->text, "Tap to go on");

  // This tap counts. The hint goes within one frame, the hero gets his input back while the paper
  // flies up to y 0, and the scroll then stays in the corner for almost nine seconds without
  // blocking him.
  game.TapPixel({640, 200});
  game.Step();
  EXPECT_FALSE(TapHintShows()) << "It must not ride along into the corner.";
  EXPECT_NEAR(game.TimeUntil([&] { return game.Hero()->IsInputEnabled(); }), 0.35f, 0.08f);
  EXPECT_NEAR(paper->LocalPosition().y, 0, 0.01f);
  EXPECT_NEAR(game.TimeUntil([] { return !Scroll()->IsVisible(); }), 8.73f, 0.1f);
  ExpectNothingHeld(game);
}

TEST(QuestScroll, ThePadsOptionsCutItShortAndTheNextOneStillOpens) {
  Playtest game({.chamber = "arena", .controls = InputType::Pad});
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith("TalkWithBowl"));
  ASSERT_TRUE(game.RunUntil(TapHintShows));
  EXPECT_THAT(Scroll()->tapHintText->text, HasSubstr("pad_button_a"));
  game.Press(PadButton::OptionsButtonPad);
  EXPECT_FALSE(Scroll()->IsVisible());
  EXPECT_FALSE(TapHintShows());
  game.Run(0.3s);
  // Another button after the scroll has been cut short: neither press may leave a blocker behind.
  game.Press(PadButton::BButtonPad);
  game.Run(0.3s);
  ExpectNothingHeld(game);

  // Shown again this way, the scroll opens straight at its corner place, with no stop in the
  // middle.
  Scroll()->ShowQuest(QuestManager::GetCurrentQuest());
  ASSERT_TRUE(game.RunUntil([] { return Scroll()->showInProgress; }));
  EXPECT_EQ(Scroll()->meshSceneObject->LocalPosition(), Vec2(0));
  // Gathered over every check until the scroll is gone, so a hint that shows only briefly still
  // fails the test.
  bool hinted = false;
  ASSERT_TRUE(game.RunUntil([&hinted] {
    hinted |= TapHintShows();
    return !Scroll()->IsVisible();
  }));
  EXPECT_FALSE(hinted) << "A scroll in the corner waits for nothing.";
}

TEST(Quests, LeavingForTheTitleStopsWhatTheyWereDoing) {
  Playtest game({.chamber = "arena"});
  const auto quest = QuestManager::GetQuestWith("TalkWithBowl");
  // Completing the quest puts off the next one by a second. The title is loaded within that
  // second, and the three seconds run there would be ample for a hand-over that had not been
  // stopped.
  quest->delayToShowNextQuest = 1;
  QuestManager::SetFirstCurrentQuest(quest);
  quest->MakeMeCompleted();
  Stage::LoadScene("menu");
  game.Run(3s);
  EXPECT_EQ(CurrentQuestId(), "TalkWithBowl");
  EXPECT_FALSE(Scroll()->IsVisible());
}

TEST(Quests, ItemsAreCollectedAndHandedOverBeforeTheSave) {
  Playtest game(Yard("f: Items/Flower, L: Characters/Lorella", {"L.@......f", "........ff"}));
  JumpToQuest("FindFlowers");
  const auto flowers = game.FindAll("Items/Flower");
  game.Teleport(flowers.back()->GetPosition());
  ASSERT_TRUE(game.RunUntil([] { return CurrentQuestId() == "GiveFlowersToLorella"; }));

  // Two of the three flowers are left, so touching Lorella must not finish the quest. With the
  // third one back, starting the talk takes them all.
  Player::ConsumeItem("Items/Flower", 1, false);
  game.Find("Characters/Lorella")->OnTouchTileObject();
  EXPECT_EQ(CurrentQuestId(), "GiveFlowersToLorella");
  Player::AddItemToInventory("Items/Flower", 1);
  QuestManager::GetCurrentQuest()->OnStartConversationQuest(game.Find("Characters/Lorella"));
  EXPECT_EQ(Held("Items/Flower"), 0);
  // The header must name the next quest and no longer hold the three flowers. Saved before the
  // flowers were taken, it would give them back on loading.
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("currentQuest=TalkWithButtdalf2"));
  EXPECT_THAT(game.Record("slot1.header"), testing::Not(HasSubstr("Items/Flower:3")));
}

TEST(Quests, AnItemQuestWhoseItemIsHeldHandsOverAsItStarts) {
  Playtest game({.chamber = "arena"});
  JumpToQuest("TalkWithTombutt");
  // Held before the quest that looks for it begins, so completing the talk goes straight on to the
  // giving. The search that was passed over still has its entry in the header.
  Player::AddItemToInventory("Items/Symphony", 1);
  QuestManager::GetCurrentQuest()->MakeMeCompleted();
  EXPECT_EQ(CurrentQuestId(), "GiveSymphonyToTombutt");
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("FindSymphony:2"));
}

TEST(Quests, TheWellIsTouredAndOnlyItsNearestBasketIsMarked) {
  PlaytestOptions options{.chamber = "arena"};
  // Replaces the well's layout with one row. The hero stands in column 6 and the baskets in
  // columns 0, 9 and 13, that is 6, 3 and 7 cells away.
  options.files = {{"Chambers/chamber_wild_well.yaml", R"(
backgrounds: [Backgrounds/Cave]
legend:
  "1": [Enviro_Blockers/SocksBasket, {id: Others/Helper, helperName: Basket1}]
  "2": [Enviro_Blockers/SocksBasket, {id: Others/Helper, helperName: Basket2}]
  "3": [Enviro_Blockers/SocksBasket, {id: Others/Helper, helperName: Basket3}]
grid: |
  1.....@..2...3
)"}};
  Playtest game(options);
  JumpToQuest("EnterWell");
  World::Instance()->ChangeScene("chamber_wild_well", "start", Vec2(0));
  ASSERT_TRUE(game.RunUntilInChamber("chamber_wild_well", 30s));
  // Arriving is what completes EnterWell, and the key is in the inventory by then.
  EXPECT_EQ(CurrentQuestId(), "DirtyWater");
  EXPECT_EQ(Held("Items/KeyWell"), 1);

  const auto baskets = game.FindAll("Enviro_Blockers/SocksBasket");
  // Indices into the baskets from left to right, by distance from the hero, who does not move: 3
  // cells, then 6, then 7.
  for (const int nearest : {1, 0, 2}) {
    ASSERT_THAT(MarkedTargets(), ElementsAre(baskets[nearest]));
    // No frame is run before the next check, so the mark has to pass to the next basket at the
    // death itself.
    baskets[nearest]->Kill();
  }
  EXPECT_TRUE(game.RunUntil([] { return CurrentQuestId() == "TalkWithButtadiel2"; }));
}

TEST(QuestTracking, AnArrowAtTheEdgeGivesWayToAnIconThatShrinksNearby) {
  Playtest game(Yard("q: {id: Others/Helper, helperName: QuestsAllRest}", {"@..............q"}));
  JumpToQuest("TalkWithBowl");
  Reenter(game);
  game.Run(1s);
  const auto marker = IngameInterface::Instance()->GetQuestTrackingList().at(0);
  const Node& arrow = marker->arrowSpriteRenderer->GetNode();
  const Node& icon = marker->iconSpriteRenderer->GetNode();
  ASSERT_TRUE(arrow.IsActiveInHierarchy());
  // The arrow stands 0.105 units in from the right edge of the view, as the target is far off to
  // the right.
  EXPECT_NEAR(arrow.Position().x, Camera::Main()->View().max.x - 0.105f, 0.02f);
  // A sine of 1 is a quarter turn anticlockwise, which takes a sprite drawn pointing down to
  // pointing right.
  EXPECT_NEAR(std::sin(Radians(arrow.Rotation())), 1, 0.01f) << "Drawn pointing down, it must point right.";

  const Vec2 target = marker->GetMyEntry()->GetPosition();
  // The hero is put this many units to the left of the target: at 8.5 the icon has its full size,
  // at 6.5 half of it, and at 5.5 nothing is left.
  for (const auto& [distance, scale] : {std::pair{8.5f, 1.0f}, {6.5f, 0.5f}, {5.5f, 0.0f}}) {
    game.Teleport(target - Vec2(distance, 0));
    EXPECT_FALSE(arrow.IsActiveInHierarchy());
    EXPECT_NEAR(icon.LocalScale().x, scale, 0.03f) << distance;
  }
}

// The markers follow the world, and the interface that draws them is shown smaller in a window narrower than 4:3.
TEST(QuestTracking, InANarrowWindowTheArrowAndItsIconStandAtTheWindowsEdgeAndTheIconOverItsTargetNearby) {
  PlaytestOptions options = Yard("q: {id: Others/Helper, helperName: QuestsAllRest}", {"@..............q"});
  options.screen = {720, 1100};
  Playtest game(options);
  JumpToQuest("TalkWithBowl");
  Reenter(game);
  game.Run(1s);
  const auto marker = IngameInterface::Instance()->GetQuestTrackingList().at(0);
  const Node& arrow = marker->arrowSpriteRenderer->GetNode();
  ASSERT_TRUE(arrow.IsActiveInHierarchy());
  // Compared in pixels, because the world and the interface have different scales in this window
  // and their units do not match.
  const Vec2 edge = Playtest::PixelOf(Camera::Main()->View().max - Vec2(0.105f, 0));
  EXPECT_NEAR(Playtest::PixelOf(arrow).x, edge.x, 2);
  // The icon stands beside it, a little in from the edge.
  const Node& icon = marker->iconSpriteRenderer->GetNode();
  const float inFromTheArrow = Playtest::PixelOf(arrow).x - Playtest::PixelOf(icon).x;
  // Half a world unit in pixels, the most that the icon may stand in from the arrow.
  const float halfAUnit = Playtest::PixelOf(Vec2(0.5f, 0)).x - Playtest::PixelOf(Vec2(0)).x;
  EXPECT_GT(inFromTheArrow, 0);
  EXPECT_LT(inFromTheArrow, halfAUnit);

  const Vec2 target = marker->GetMyEntry()->GetPosition();
  // Near enough for the arrow to go. Only the icon's place is checked here, not its scale.
  game.Teleport(target - Vec2(2.5f, 0));
  game.Run(2s);
  ASSERT_FALSE(arrow.IsActiveInHierarchy());
  EXPECT_NEAR(Playtest::PixelOf(icon).x, Playtest::PixelOf(target).x, 20);
}

// A full stack of message lines, each with an icon, that outlive the test.
void FillTheMessageLines() {
  const Ref<MessageTextInfosManager> lines = MessageTextInfosManager::Instance();
  lines->lifeTime = 1000;
  for (int i = 0; i < lines->textsMaxNumber; ++i) {
    const std::string item = i % 2 == 0 ? "Items/ButtcrawlerLeg" : "Items/Carrot";
    lines->ShowTextInfo(item, Resources::Load<Item>("Elements/" + item)->GetIcon(),
                        MessageTextInfo::TextInfoType::AddItem, 12);
  }
}

// Targets all round the view and off it, with the boss's bar, which puts the quest button away, and without, and in the
// first poop's phase, whose message lines stand lower. Moved on from the edge, the marker still points at its target.
TEST(QuestTracking, TheArrowAtTheEdgeMakesWayForThePiecesOfTheHudAndTheMessageLines) {
  for (const Vec2i shape : {Vec2i{1280, 720}, {960, 1080}, {720, 1100}}) {
    for (const bool firstPoop : {false, true}) {
      SCOPED_TRACE(fmt::format("{} x {}{}", shape.x, shape.y, firstPoop ? " before the first poop" : ""));
      PlaytestOptions options =
          Yard("q: {id: Others/Helper, helperName: QuestsAllRest}", {"@..............q"}, {"Poops/APoop"});
      options.screen = shape;
      Playtest game(options);
      JumpToQuest("TalkWithBowl");
      Reenter(game);
      Player::CollectGems(2);
      if (firstPoop) IngameInterface::Instance()->ResetStates();
      FillTheMessageLines();
      game.Run(1s);
      const auto marker = IngameInterface::Instance()->GetQuestTrackingList().at(0);
      const Node& arrow = marker->arrowSpriteRenderer->GetNode();
      const Ref<TileObject> target = marker->GetMyEntry()->tileObject;
      for (const bool boss : {false, true}) {
        if (boss) BossHealthBar::Instance()->Show(BossHealthBar::kMainBlocker);
        // 120 directions of three frames each, with and without the boss. The first failure ends
        // the sweep, and also those of the windows still to come, so one fault does not fill the
        // log.
        for (int degrees = 0; degrees < 360 && !HasFailure(); degrees += 3) {
          const Vec2 outwards = DirectionOf(Radians(static_cast<float>(degrees)));
          // 30 units from the camera is outside the view in every direction, so the arrow has to
          // stay shown all the way round.
          target->SetPosition(MainCameraPosition() + outwards * 30.0f);
          game.Step(3);
          ASSERT_TRUE(arrow.IsActiveInHierarchy());
          // Collected anew for each direction, so that the marker is held against what is on the
          // screen at that moment.
          std::vector<Shown> pieces = HudPiecesShown();
          for (const auto& line : MessageTextInfosManager::Instance()->Lines()) {
            std::ranges::move(ShownBelow(line->GetNode()), std::back_inserter(pieces));
          }
          for (const Shown& part : ShownBelow(marker->GetNode())) {
            EXPECT_EQ(Overlapped(part, pieces), "") << part.path << " at " << degrees << " degrees, boss " << boss;
          }
          // The product of two unit vectors is 1 when they agree; a tolerance of 0.001 allows
          // about 2.5 degrees.
          EXPECT_NEAR(glm::dot(Normalized(arrow.Position() - MainCameraPosition()), outwards), 1, 1e-3f) << degrees;
          // A quarter turn more gives the direction of the sprite's upper side, which is opposite
          // to its tip. For a target on the right the rotation is 90, the upper side faces 180
          // degrees, and the tip points right.
          EXPECT_NEAR(glm::dot(DirectionOf(Radians(arrow.Rotation()) + kPi / 2), -outwards), 1, 1e-3f) << degrees;
        }
      }
    }
  }
}

TEST(Interlude, ItIsSavedPlaysAtTheNextExitAndLeadsOnToThatExitsChamber) {
  // The field's quest queues it only where its work is done.
  PlaytestOptions field =
      Yard("o: {id: Exits/ExitHole, linkId: grosswoldfield, nextChamberName: chamber_road}", {".o.", "...", ".@."});
  field.chamber = "chamber_tutorial";
  // Yard's chamber file is the first in the list. Under this name it takes the place of the
  // tutorial's field, the chamber in which the quest queues the interlude.
  field.files.front().first = "Chambers/chamber_tutorial.yaml";
  Playtest game(field);
  JumpToQuest("KillAllButtcrawlers");
  // As the last crawler's death does.
  QuestManager::GetCurrentQuest()->MakeMeCompleted();
  DismissScroll(game);
  // Already in the slot before it has played, so closing the game here would not lose it.
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("duckInStars=duck_in_stars_1"));

  game.Tap(game.Find("Exits/ExitHole"));
  // The exit names chamber_road, but the queued interlude comes first and leads on there by
  // itself.
  ASSERT_TRUE(game.RunUntil([&] { return game.ChamberId() == Character_DuckInStars::kChamberId; }));
  EXPECT_THAT(Listen(game), ElementsAre("duck_in_stars_1"));
  ASSERT_TRUE(game.RunUntilInChamber("chamber_road"));
  EXPECT_LT(Distance(game.Hero()->GetPosition(), game.Find("Exits/ExitHole")->GetPosition()), 2);
  // Both the flag in memory and the stored record must be gone, or the interlude would be due
  // again at a later exit.
  EXPECT_FALSE(Character_DuckInStars::IsDuckInStarsCutscene());
  EXPECT_EQ(game.Record("slot1.cutscene_duckinstars"), "");
  ExpectNothingHeld(game);
}

TEST(Interlude, ItStaysWithItsOwnSlot) {
  Playtest game({.chamber = "arena"});
  Character_DuckInStars::SetCutsceneInStarsToQueueConversation("duck_in_stars_1", "chamber_road");
  WorldGenerator::Instance()->RememberWorldAsAChamberLow("test");
  // Goes by way of the title, as a player does. The scene expected tells the slots apart: a new
  // one starts with the intro, a saved one goes straight to main.
  const auto switchTo = [&game](int slot, std::string_view scene) {
    Stage::LoadScene("menu");
    ASSERT_TRUE(game.RunUntilScene("menu"));
    game.StartSlot(slot);
    ASSERT_TRUE(game.RunUntilScene(scene));
  };
  switchTo(2, "intro");
  // The interlude queued in slot 1 must not be carried in memory into slot 2.
  EXPECT_FALSE(Character_DuckInStars::IsDuckInStarsCutscene());

  switchTo(1, "main");
  ASSERT_TRUE(game.RunUntilPlayable());
  // Back in slot 1 it is still due, but only on the way to the chamber it was queued for.
  EXPECT_TRUE(Character_DuckInStars::DoShowDuckInStart("chamber_road"));
  EXPECT_FALSE(Character_DuckInStars::DoShowDuckInStart("chamber_town"));
}

}  // namespace
}  // namespace grubbin
