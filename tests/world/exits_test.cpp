/*
 * Sends the hero through exits, gates, a portal and restarts between small made-up chambers, and
 * checks the timing, what he carries across and what a chamber remembers. The tests wait for a
 * condition rather than for a fixed time wherever a load is involved. Consecutive `TimeUntil`
 * checks form a chain: each one counts from the moment at which the wait before it ended.
 */
#include "chamber_objects/item.h"
#include "interface/camera_manager.h"
#include "interface/fade_manager.h"
#include "interface/ingame_interface.h"
#include "story/conversation_manager.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "story/quest_subscreen.h"
#include "support/game/yard.h"
#include "test_chambers.h"
#include "world/tile_object_exit_gate_with_keys.h"

namespace grubbin {
namespace {

using testing::HasSubstr;
using State = TileObject_StartExit::State;

// Searches the chamber that is loaded at the time of the call, so the same link names one exit
// before a trip and another after it. Call it again after a load instead of keeping the reference.
Ref<TileObject_StartExit> Exit(std::string_view linkId) { return World::Instance()->GetExitWith(linkId); }

TEST(Exits, CarryTheSquadAndTheHeartsAndTheChamberRemembers) {
  // The two exits are a pair by their link, written `East` here and `east` there, and the chamber
  // is called both `Yard` and `yard`. The trip works only while letter case is ignored.
  PlaytestOptions options = InRoom(
      "x...../..@..E/......", "E: {id: Exits/TrailEast, linkId: East, nextChamberName: Yard}",
      {ChamberFile("yard", "....../E...@./......", "E: {id: Exits/TrailWest, linkId: east, nextChamberName: room}")});
  options.squad = {kPoop, kPoop, kPoop};
  Playtest game(options);
  game.Hero()->SetHeartsHalves(3);
  // A health set on the middle one of three shows that the squad arrives in its order and with its
  // own values, not freshly made.
  game.Hero()->myPoops[1]->SetCurrentHP(7);
  game.Find(kCrate)->Kill();

  game.Tap(Exit("east"));
  ASSERT_TRUE(game.RunUntil([&] { return !game.Hero()->IsVisible(); }));
  // The fade starts about 0.45 s after the hero vanishes and the chamber changes about 1.6 s after
  // that, roughly 2.05 s in all.
  EXPECT_NEAR(game.TimeUntil([] { return FadeManager::Instance()->IsFadeInProgress(); }), 0.45f, 0.05f);
  EXPECT_NEAR(game.TimeUntil([&] { return game.ChamberId() == "yard"; }), 1.6f, 0.15f);
  EXPECT_LT(Distance(game.Hero()->GetPosition(), Exit("east")->GetActionPosition()), 0.01f);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 3);
  ASSERT_EQ(game.Hero()->myPoops.size(), 3);
  EXPECT_EQ(game.Hero()->myPoops[1]->hp, 7);

  ASSERT_TRUE(game.RunUntilPlayable());
  game.Tap(Exit("east"));
  ASSERT_TRUE(game.RunUntilInChamber("room"));
  EXPECT_TRUE(game.Find(kCrate)->dead);
  // Going out and coming back through this exit counts as one, and the count outlasts the reload.
  EXPECT_EQ(Exit("east")->enterCounter, 1);
}

TEST(Exits, AGateTakesItsKeysOneVisitAtATime) {
  const TestFiles::value_type gate{"Elements/Tests/Gate.yaml", R"(
base: Elements/Exits/ExitWell
components:
  TileObject_StartExit: {keysList: [/Elements/Items/KeyWell, /Elements/Items/KeyBrain], linkId: gate}
)"};
  Playtest game(InRoom("..G../...../..@..", "G: Tests/Gate", {gate}));
  // The brain key is second in the gate's list, so the gate has to take whichever key the hero
  // holds, not insist on the first.
  Player::AddItemToInventory("Items/KeyBrain", 1);
  game.Tap(Exit("gate"));
  ASSERT_TRUE(game.RunUntil([] { return Player::HowManyItemsCollected("Items/KeyBrain") == 0; }));
  EXPECT_NEAR(game.TimeUntil([] { return World::Instance()->IsConversationInProgress(); }), 0.8f, 0.05f);
  // The conversation counts as in progress before its text can be read, hence the second wait.
  ASSERT_TRUE(game.RunUntil([] { return !ConversationManager::IsEndOfConversation(); }));
  EXPECT_EQ(ConversationManager::GetText(), "c:well_locked:t:1");
  EXPECT_EQ(Exit("gate")->state, State::Closed);

  // The second visit brings only the well key. The gate opens only if the brain key given earlier
  // was saved with it.
  game.QuitAndResume();
  Player::AddItemToInventory("Items/KeyWell", 1);
  game.Tap(Exit("gate"));
  ASSERT_TRUE(game.RunUntil([] { return Exit("gate")->state == State::Open; }));
  // An open gate is written as the text "0"; another value here would change the format of saves.
  EXPECT_EQ(Exit("gate")->GetSerializedDictionary(Exit("gate")->tileParent).Get("state"), "0");
}

TEST(Exits, ABoardedUpOneOpensToBlowsOrToAnArrivalFromBehind) {
  Playtest game(
      InRoom(".A.B./...../..@..", "A: {id: Exits/ExitRuins, linkId: a}, B: {id: Exits/ExitRuins, linkId: b}"));
  // Damage equal to the exit's whole `hp` breaks `a` open, while `b` stays boarded up until the
  // hero arrives through it.
  Exit("a")->Hurt(Exit("a")->hp);
  game.Run(0.5s);
  EXPECT_EQ(Exit("b")->state, State::Closed);

  Travel(game, "room", "b");
  // `b` opened by the arrival; `a` has to be open still after the reload.
  for (const char* link : {"a", "b"}) {
    EXPECT_EQ(Exit(link)->state, State::Open) << link;
    EXPECT_TRUE(Exit(link)->IsEnable() && !Exit(link)->canSendPoopsOnMe) << link;
  }
}

TEST(Exits, OneWithoutItsMarkersStillTakesTheHeroThrough) {
  for (const char* marker : {"ExitPosition", "FadeOutPosition"}) {
    SCOPED_TRACE(marker);
    // Doubled braces print single ones. For `ExitPosition` the second line reads `children:
    // {Helpers: {children: {ExitPosition: removed}}}`, which takes that one marker out of the base
    // element.
    const TestFiles::value_type bare{"Elements/Tests/Bare.yaml",
                                     fmt::format("base: Elements/Exits/TrailEast\n"
                                                 "children: {{Helpers: {{children: {{{}: removed}}}}}}\n",
                                                 marker)};
    Playtest game(InRoom("..E/.@.", "E: {id: Tests/Bare, linkId: start, nextChamberName: room}", {bare}));
    // The exit leads back into its own room, so the chamber's name cannot show that the trip took
    // place; the load count can.
    const int loads = Stage::LoadCount();
    game.Tap(Exit("start"));
    ASSERT_TRUE(game.RunUntil([loads] { return Stage::LoadCount() > loads; }));
    // Also claims the report, which would otherwise fail the test at its end.
    ExpectProblem(marker);
    EXPECT_TRUE(game.RunUntilPlayable());
  }
}

TEST(Exits, ThePortalClosesBehindTheHeroAndAPadPlayerGetsCarrots) {
  PlaytestOptions options =
      InRoom("@......./......../....P.../......../........", "P: {id: Others/StartPoint, linkId: townfart}");
  options.controls = InputType::Pad;
  Playtest game(options);
  Player::AddItemToInventory("Items/Carrot", 2);
  // The room is entered again through the link of the start point `P`, and the portal is looked
  // for only after that arrival.
  World::Instance()->ChangeScene("room", kTownfartLink, game.Hero()->GetPosition());
  ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(game.Find(kTownfartId)); }));

  EXPECT_TRUE(game.Hero()->IsGamePlayPaused());
  EXPECT_NEAR(game.TimeUntil([&] { return !game.Find(kTownfartId); }), 1.7f, 0.1f);
  // Checked in the very frame in which the portal is found gone: the pause and the input blocker
  // must not outlast it.
  EXPECT_FALSE(game.Hero()->IsGamePlayPaused() || game.Hero()->inputBlockers.Has("remove_townfart"));
  game.Run(8s);
  // The two carrots from the start have become five.
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 5);
}

TEST(Exits, TheWayToTheOutroEndsTheChapterAndTheSlotResumesInTown) {
  Playtest game(
      InRoom("..o../...../..@..", "o: {id: Exits/ExitHole, linkId: out}", {ChamberFile("chamber_town", "....@")}));
  // The exit has no `nextChamberName`; this field makes it lead to another scene instead of a
  // chamber.
  Exit("out")->changeSceneOnExit = "menu";
  // Put in so that its absence from the slot's header proves that the inventory was emptied at the
  // chapter's end.
  Player::AddItemToInventory("Items/MagicRecipe", 1);
  *QuestManager::currentQuest = QuestManager::GetQuestWith(QuestId::kUseKey);
  QuestManager::GetCurrentQuest()->MakeMeReadyToComplete();

  game.Tap(Exit("out"));
  ASSERT_TRUE(game.RunUntilScene("menu"));
  // Each expected line includes its line break, so a longer name that merely begins the same does
  // not match.
  EXPECT_THAT(game.Record("slot1.header"),
              testing::AllOf(HasSubstr("currentChamber=chamber_town\n"), HasSubstr("currentQuest=ChapterOneFinished\n"),
                             testing::Not(HasSubstr("MagicRecipe"))));

  // The interface outlives the chapter, and has to show quests again in the same run.
  game.StartSlot();
  ASSERT_TRUE(game.RunUntilInChamber(kTownChamberId));
  const Ref<QuestSubscreen> scroll = IngameInterface::Instance()->questSubscreen;
  scroll->ShowQuest(QuestManager::GetQuestWith(QuestId::kUseKey));
  EXPECT_TRUE(game.RunUntil([scroll] { return scroll->myTransform->IsActiveInHierarchy(); }));
}

TEST(KeyGate, HatchesTheBossShutsThePassageAndStaysBeaten) {
  // The lair is 9 by 9 cells with the helper `b` in its centre, cell (0, 0). The hero starts two
  // rows below it, at (0, -2).
  const auto lair =
      ChamberFile("lair", "....S..../........./....e..../........./....b..../........./....@..../........./....G....",
                  "S: Exits/ExitSamronGate, e: Others/BossButtcrawlerEgg, "
                  "b: {id: Others/Helper, helperName: BossAppear}, G: {id: Exits/ExitGateSouth, linkId: gate}");
  Playtest game(InRoom("@..", "", {lair}));
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(QuestId::kTalkWithGate));
  const auto keyGate = [&game] { return game.Find<TileObject_ExitGateWithKeys>("Exits/ExitSamronGate"); };
  const auto boss = [&game] { return game.Find("Enemies/BossButtcrawler"); };
  Travel(game, "lair");
  game.Run(0.5s);
  ASSERT_TRUE(game.RunUntilPlayable());
  ASSERT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsInMove(); }));
  EXPECT_TRUE(keyGate()->IsFlashing());

  // One row above the helper and three cells to its right, so the hero is now past its row.
  game.Teleport(CellCentre(3, 1));
  // Waiting just for a camera at rest would succeed at once, before the move has begun. So the
  // start is awaited first, then the end.
  ASSERT_TRUE(game.RunUntil([] { return CameraManager::Instance()->IsMoveInProgressOnlyMove(); }));
  ASSERT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsMoveInProgressOnlyMove(); }));
  const Ref<TileObject> egg = game.Find("Others/BossButtcrawlerEgg");
  float widestSwing = 0;
  // Doubles as a probe: while `TimeUntil` keeps asking whether the boss is there, each call also
  // records the egg's widest rotation so far.
  const auto hatched = [&] {
    widestSwing = std::max(widestSwing, std::abs(egg->GetNode().LocalRotation()));
    return static_cast<bool>(boss());
  };
  EXPECT_NEAR(game.TimeUntil(hatched), 2.8f, 0.1f);
  EXPECT_NEAR(widestSwing, 4.6f, 0.2f) << "The egg shakes as a whole before it bursts.";
  EXPECT_EQ(egg->GetNode().LocalRotation(), 0);
  // Counted from the hatching, not from the hero's arrival.
  EXPECT_NEAR(game.TimeUntil([] { return Exit("gate")->state == State::Closed; }), 1.8f, 0.1f);

  boss()->Hurt(boss()->hp);
  ASSERT_TRUE(game.RunUntil([] { return Exit("gate")->state == State::Open; }, 30s));
  ASSERT_TRUE(game.RunUntilPlayable());
  Travel(game, "lair");
  // The beaten boss's egg is still an object of the chamber on the next visit, merely invisible,
  // so `Find` has to return it.
  EXPECT_FALSE(game.Find("Others/BossButtcrawlerEgg")->IsVisible());
  EXPECT_FALSE(keyGate()->IsFlashing());
  EXPECT_TRUE(keyGate()->IsEnable());
}

TEST(Restart, LeadsToTheTownWithFullHeartsAndNoPoops) {
  PlaytestOptions options = InRoom("...../..@../.....", "", {ChamberFile("chamber_town", "....@")});
  options.squad = {kPoop};
  Playtest game(options);
  // Declining the prize wheel is what leads to the restart; the checks below rely on the load that
  // this call waits for.
  DieAndDeclineTheRevival(game);
  EXPECT_EQ(game.ChamberId(), kTownChamberId);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 6);
  EXPECT_THAT(game.Hero()->myPoops, testing::IsEmpty());
}

TEST(Restart, StaysInTheTutorial) {
  Playtest game(
      {.chamber = "chamber_tutorial",
       .files = {ChamberFile("chamber_tutorial", "@..xr", "r: {id: Others/StartPoint, linkId: restart}"), kCrateFile}});
  game.Find(kCrate)->Kill();
  DieAndDeclineTheRevival(game);
  // In the row `@..xr` the hero starts at cell -2 and the restart point `r` lies at cell 2. He has
  // to come back at `r`, in the same chamber, where the crate killed before his death stays dead.
  EXPECT_LT(Distance(game.Hero()->GetPosition(), CellCentre(2, 0)), 0.01f);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 6);
  EXPECT_TRUE(game.Find(kCrate)->dead);
}

}  // namespace
}  // namespace grubbin
