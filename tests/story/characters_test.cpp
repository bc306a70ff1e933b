/*
 * Plays story encounters through a Playtest: a figure stands in a small yard or is placed in a
 * chamber, the hero talks to it, and the names of the conversations heard are compared with what
 * the current quest calls for. What the talk leaves behind is checked next, such as the quest,
 * inventory, coins, gates and the figure's visibility. The quest, the inventory and the world are
 * reached through static calls and singletons, so the Playtest is built before the code touches
 * them. JumpToQuest sets the stage, and Reenter loads the chamber again to show what lasts beyond
 * one visit. Timed waits go through RunUntil and TimeUntil, which step the game until a condition
 * holds.
 */
#include "chamber_objects/item.h"
#include "chamber_objects/item_kinds.h"
#include "chamber_objects/recipes_manager.h"
#include "core/animation_framework.h"
#include "core/my_sound.h"
#include "core/sounds_for_tile_object.h"
#include "economy/item_shop_screen.h"
#include "economy/recipe_screen.h"
#include "economy/scroll_shop_screen.h"
#include "economy/shop_buttons.h"
#include "economy/shop_folds_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "enemies/enemy.h"
#include "engine/audio/audio_source.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_poops_panel.h"
#include "story/character.h"
#include "story/character_duck_explain.h"
#include "story/character_duck_tutorial.h"
#include "story/characters/character_fartham.h"
#include "story/characters/offal_exchange.h"
#include "story/characters/scripted_appearances.h"
#include "story/quest_manager.h"
#include "support/game/story.h"
#include "support/game/yard.h"
#include "world/tile_object_start_exit.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

// Gives the name of the animation now playing, so that tests can compare states such as "idle" or
// "explode" as text.
std::string Showing(Ref<TileObject> figure) { return figure->GetAnimationFramework()->GetCurrentAnimation(); }

// A row of the table below. Rows are filled by position, so one that brings an item must also name
// questAfter, as the GiveSymphonyToTombutt row does.
struct Meeting {
  std::string quest;
  std::string figure;
  // The whole talk in order; an extra, missing or swapped conversation fails the row.
  Names said;
  /// "" leaves the quest current.
  std::string questAfter{};
  /// What the hero brings.
  std::string item{};
};

class Meetings : public testing::TestWithParam<Meeting> {};

TEST_P(Meetings, AFigureSaysWhatTheStoryCallsFor) {
  const Meeting& meeting = GetParam();
  Playtest game(Yard("h: {id: Others/Helper, helperName: ShowChamberRufus}", {"......", "@....h", "......"}));
  // The quest and the item are in place before the figure is, so the figure starts its life under
  // them.
  JumpToQuest(meeting.quest);
  if (!meeting.item.empty()) Player::AddItemToInventory(meeting.item, 1);
  const auto figure = game.Place("Characters/" + meeting.figure, {2, 0});
  EXPECT_EQ(TalkTo(game, figure->elementId), meeting.said);
  // An empty questAfter falls back to the starting quest: Elf under TalkWithGate must leave
  // TalkWithGate current, while TomButt under TalkWithTombutt must move on to FindSymphony.
  EXPECT_EQ(CurrentQuestId(), meeting.questAfter.empty() ? meeting.quest : meeting.questAfter);
}

// Test names join figure and quest, for example Bowl_TalkWithGrosswold. GoogleTest needs these
// names to be unique, so a second row with the same figure and quest would need a different naming
// scheme.
INSTANTIATE_TEST_SUITE_P(
    Story, Meetings,
    testing::ValuesIn(std::vector<Meeting>{
        {"TalkWithGrosswold", "Bowl", {"bowl_begin1"}},
        {"TalkWithBowl", "Bowl", {"bowl_begin1", "bowl_quest_rufus_begin1"}, "RescueRufus"},
        {"RescueRufus", "Bowl", {"bowl_begin1", "bowl_quest_rufus_begin2"}},
        {"TalkWithBowl2", "Bowl", {"bowl_begin1", "bowl_quest_rufus_complete", "bowl_notenough"}, "TalkWithNecromant"},
        {"TalkWithBowl", "Fartham", {"fartham_begin1", "fartham_empty"}},
        {"TalkWithNecromant", "TomButt", {"wild_tombutt_weep"}},
        {"TalkWithTombutt", "TomButt", {"wild_tombutt_begin1"}, "FindSymphony"},
        {"FindSymphony", "TomButt", {"wild_tombutt_begin2"}},
        {"GiveSymphonyToTombutt", "TomButt", {"wild_tombutt_complete"}, "TalkWithButtadiel", "Items/Symphony"},
        {"DirtyWater", "TomButt", {"wild_tombutt_complete2"}},
        {"FindSymphony", "ElfGuard", {"elf_noneshallpass"}},
        {"DirtyWater", "ElfGuardWizard", {"elf_noneshallpass2"}},
        {"DirtyWater", "Elf", {"elf_npc"}},
        {"TalkWithGate", "Elf", {"elf_npc2"}},
        {"TalkWithButtadiel", "Buttadiel", {"buttadiel_quest_well_begin1"}, "EnterWell"},
        {"DirtyWater", "Buttadiel", {"buttadiel_quest_well_begin2"}},
        {"TalkWithButtadiel2", "Buttadiel", {"buttadiel_quest_well_complete"}, "TalkWithGate"},
        {"TalkWithGate", "ButtdalfNextToLatrine", {"buttdalf_nexttolatrine_busy"}},
        {"TalkWithButtdalf", "ButtdalfNextToLatrine", {"buttdalf_quest_recipe_begin"}, "FindRecipe"},
        {"TalkWithLorella", "ButtdalfInLatrine", {"buttdalf_latrine_wait"}},
        {"FindFlowers", "ButtdalfInLatrine", {"buttdalf_nexttolatrine_default"}},
        {"TalkWithBowl", "PoopVeterans", {"poop_veterans"}},
        {"TalkWithBowl", "ButtBro", {"woundedworm_1"}},
        {"TalkWithBowl", "FartyTown", {"buttbro_town_house_ruined"}},
    }),
    [](const auto& info) { return info.param.figure + "_" + info.param.quest; });

TEST(Vendors, ATalkEndsAtTheShopWhichKeepsTheHeroHeld) {
  struct Case {
    const char* vendor;
    const char* quest;
    // A plain function pointer, so the lambdas below can capture nothing. They ask for Instance()
    // at each call and thus see the screen of the Playtest that is running.
    bool (*isShopOpen)();
  };
  for (const auto& [vendor, quest, isShopOpen] : {
           Case{"Grosswold", "TalkWithGrosswold", [] { return ItemShopScreen::Instance()->IsVisible(); }},
           Case{"Lorella", "TalkWithLorella", [] { return ScrollShopScreen::Instance()->IsVisible(); }},
           Case{"Necromant", "TalkWithNecromant", [] { return UpgradeShopScreen::Instance()->IsVisible(); }},
       }) {
    Playtest game({.chamber = "arena"});
    JumpToQuest(quest);
    const auto figure = game.Place<Character>(std::string("Characters/") + vendor, {3, 0});
    // The loop after this tap waits up to 3 seconds for a conversation and taps it onward, until
    // the shop is open. A vendor who falls silent without opening it also ends the loop, and the
    // expectation below then fails with the vendor's name.
    game.Tap(figure);
    while (!isShopOpen() && game.RunUntil([] { return !ConversationOnScreen().empty(); }, 3s)) game.TapPixel({640, 60});
    game.Run(1s);
    EXPECT_TRUE(isShopOpen()) << vendor;
    EXPECT_TRUE(QuestManager::IsCompleted(quest));
    // The talk is over, yet its blocker must still hold the hero's input while the shop is open.
    EXPECT_TRUE(game.Hero()->inputBlockers.Has("conversation"));
  }
}

TEST(Characters, TheMarkGoesAfterTheFirstTalkAndGuardsLeaveOnceAppeased) {
  Playtest game(Yard("v: Characters/PoopVeterans, g: Characters/ElfGuard, w: Characters/ElfGuardWizard", {"g.@.v.w"}));
  // Finds the figure again at each call, so the same lambda serves both before and after Reenter.
  const auto mark = [&] { return game.Find<Character>("Characters/PoopVeterans")->meshQuest->IsActiveSelf(); };
  EXPECT_TRUE(game.RunUntil(mark));
  TalkTo(game, "Characters/PoopVeterans");
  // This quest appeases ElfGuard but not ElfGuardWizard, which is why only the first stops
  // blocking after the chamber is entered again.
  JumpToQuest("TalkWithButtadiel");
  Reenter(game);
  game.Run(1s);
  EXPECT_FALSE(mark());
  EXPECT_FALSE(game.Find("Characters/ElfGuard")->isBlocking);
  EXPECT_TRUE(game.Find("Characters/ElfGuardWizard")->isBlocking);
  // The first talk is remembered across the quest jump and the new visit, so the veterans move on
  // from "poop_veterans" to their second text.
  EXPECT_THAT(TalkTo(game, "Characters/PoopVeterans"), ElementsAre("poop_veterans2"));
}

// Holds a woodland chamber with a caged dog and two guards. The game member is built from Woods(),
// which is static because it runs while the fixture is still being constructed.
class Rescue : public testing::Test {
 protected:
  // The chamber file is supplied as text in place of a stored one. In the middle row the cage
  // stands at column 12 and the guards at columns 17 and 22, so they are 5 and 10 columns away
  // from it; the first test depends on that difference.
  static PlaytestOptions Woods() {
    return {.chamber = "chamber_wild_rufus", .files = {{"Chambers/chamber_wild_rufus.yaml", R"(
backgrounds: [Backgrounds/Forest]
legend:
  C: Characters/RufusCaged
  e: Enemies/Buttling
  o: {id: Exits/ExitWild, linkId: rufus, nextChamberName: arena}
grid: |
  o.......................
  .........@..C....e....e.
  ........................
)"}}};
  }

  Ref<TileObject> Cage() const { return game.Find("Characters/RufusCaged"); }

  Playtest game{Woods()};
};

TEST_F(Rescue, GuardsNearTheCageComeBackAndTheFreedDogLeadsTheWayHome) {
  EXPECT_FALSE(Cage()->IsVisible());
  // Both guards die before the quest begins. Entering again under RescueRufus must revive the one
  // near the cage and leave the far one dead.
  for (const auto& guard : game.FindAll("Enemies/Buttling")) guard->Kill();
  game.Run(2s);
  JumpToQuest("RescueRufus");
  Reenter(game);
  // The list is fetched anew after Reenter. Index 0 is taken to be the guard nearer the cage and
  // index 1 the farther one.
  const auto guards = game.FindAll("Enemies/Buttling");
  EXPECT_FALSE(guards.at(0)->IsDead());
  EXPECT_TRUE(guards.at(1)->IsDead());

  guards[0]->Kill();
  // Damage equal to the remaining hp breaks the cage in one blow.
  Cage()->Hurt(Cage()->hp);
  ASSERT_TRUE(game.RunUntil([&] { return !game.FindAll("Characters/RufusReturning").empty(); }));
  // Measured from the moment the freed dog appears: its bark starts about 0.4 seconds later.
  EXPECT_NEAR(game.TimeUntil([] { return World::Instance()->IsConversationInProgress(); }), 0.4f, 0.05f);
  EXPECT_THAT(Listen(game), ElementsAre("rufus_woofwoof"));
  EXPECT_EQ(CurrentQuestId(), "TalkWithBowl2");
  const auto dog = game.Find("Characters/RufusReturning");
  game.Run(6s);
  // The dog does not run all the way home alone. After 6 seconds it stands idle about 5 units from
  // the hero, waiting for him.
  EXPECT_NEAR(Distance(dog->GetPosition(), game.Hero()->GetPosition()), 5, 0.3f);
  EXPECT_EQ(Showing(dog), "idle");

  // Puts the hero close to the exit, which is the dog's cue to vanish.
  game.Teleport(game.Find("Exits/ExitWild")->GetPosition() + Vec2(3.5f, -1));
  EXPECT_TRUE(game.RunUntil([dog] { return !dog->IsVisible(); }));
}

TEST_F(Rescue, ACageBrokenBeforeItsQuestCompletesItAtTheNextVisit) {
  // Sets the flag directly instead of calling Hurt. The hero then leaves, and the quest becomes
  // current while he is in another chamber, so only the return can complete it.
  Cage()->dead = true;
  World::Instance()->ChangeScene("arena", "start", Vec2(0));
  ASSERT_TRUE(game.RunUntilInChamber("arena"));
  JumpToQuest("RescueRufus");
  World::Instance()->ChangeScene("chamber_wild_rufus", "start", Vec2(0));
  ASSERT_TRUE(game.RunUntilInChamber("chamber_wild_rufus"));
  EXPECT_EQ(CurrentQuestId(), "TalkWithBowl2");
}

TEST(Bowl, AllOffalGoesForItsWholeCoinsAndNoMoreIsTakenWhileTheDogPays) {
  Playtest game(Yard("R: Characters/Rufus, B: Characters/Bowl", {"......", "..RB.@", "......"}));
  JumpToQuest("TalkWithNecromant");
  Reenter(game);
  // These 12 pieces of offal are sold in one go and, as the last line shows, bring 12 coins
  // altogether.
  Player::AddItemToInventory("Items/ButtcrawlerLeg", 11);
  Player::AddItemToInventory("Items/ButtbatWing", 1);
  // Carrots are not offal and must still be held after the sale. The entry that follows is written
  // straight into the collection, past AddItemToInventory, and the sale has to cope with an id
  // like that.
  Player::AddItemToInventory(kCarrot, 2);
  (*Player::itemsCollected)["Items/FromADamagedSave"] = 1;
  EXPECT_THAT(TalkTo(game, "Characters/Bowl"), ElementsAre("bowl_begin1", "bowl_shop"));
  Answer(game, true);
  ASSERT_TRUE(game.RunUntilPlayable());
  EXPECT_EQ(Held("Items/ButtcrawlerLeg") + Held("Items/ButtbatWing"), 0);
  EXPECT_EQ(Held(kCarrot), 2);

  // Offers one more piece while the dog is still dropping coins for the first sale. Even after a
  // yes, the eye must stay with the hero.
  Player::AddItemToInventory("Items/OrcEye", 1);
  TalkTo(game, "Characters/Bowl");
  Answer(game, true);
  const auto dog = game.Find<Character_Rufus>("Characters/Rufus");
  ASSERT_TRUE(game.RunUntil([dog] { return !dog->IsDroppingCoinsInProgress(); }, 20s));
  EXPECT_EQ(Held("Items/OrcEye"), 1);

  // A wide reach and a place beside the dog let the hero gather what was dropped. Exactly 12 coins
  // then shows that nothing was lost and that the refused eye earned nothing.
  game.Hero()->distanceToGrabItem = 10;
  game.Teleport(dog->GetPosition() - Vec2(1.28f, 0));
  game.Run(6s);
  EXPECT_EQ(Player::GetCollectedCoins(), 12);
}

TEST(Bowl, FourCoinsComeSinglyAndTheRestInOneBag) {
  Playtest game(Yard("R: Characters/Rufus, B: Characters/Bowl", {".........", "..RB....@", "........."}));
  const auto dog = game.Find<Character_Rufus>("Characters/Rufus");
  // The first 4 coins fall one by one and the remaining 12 - 4 = 8 arrive in a single bag.
  dog->DropCoins(12, game.Find<Character_Bowl>("Characters/Bowl"));
  ASSERT_TRUE(game.RunUntil([dog] { return !dog->IsDroppingCoinsInProgress(); }, 20s));
  game.Run(2s);
  EXPECT_EQ(game.FindAll("Items/Coin").size(), 4);
  const auto bags = World::Instance()->GetTileObjectsWith<Item_Bag>();
  // Stops the test here if there is no bag, since the next line reads bags[0].
  ASSERT_EQ(bags.size(), 1);
  EXPECT_THAT(bags[0]->containItemsCounter, ElementsAre(8));
}

TEST(Vendors, AGiftFliesToTheHeroInABag) {
  Playtest game({.chamber = "arena"});
  const auto giver = game.Place<Character_KnucklepoopFirst>("Characters/KnucklepoopFirst", {4, 0});
  // Items and amounts are parallel lists: the one template here goes with the count 3. The hero
  // never moves, so the gift has to reach him by itself.
  giver->DropItems({World::Instance()->GetTemplateWithId<Item>(kCarrot)}, {3});
  EXPECT_TRUE(game.RunUntil([] { return Held(kCarrot) == 3; }));
}

TEST(Duck, ItStaysAfterExplainingTheKeyAndLeavesAfterItsOtherLessons) {
  using State = Character_DuckExplain::State;
  // Pairs a lesson's state with the conversation it must play; each pair gets its own Playtest.
  for (const auto& [state, lesson] :
       {std::pair{State::UseKey, "poopduck_quest_key1"}, {State::ChangePoopExplain, "tutorial_first_change_poop"}}) {
    Playtest game({.chamber = "arena"});
    IngameInterface::Instance()->poopsPanel->AddPoopToThePanelWith(
        RecipesManager::Instance()->GetRecipeWith("Recipe_Mushpoop"));
    const auto duck = Character_DuckExplain::CreateNearHero();
    duck->ChangeState(state);
    EXPECT_THAT(Listen(game), ElementsAre(lesson));
    game.Run(3s);
    // Three seconds after the talk the duck is still there for UseKey and gone for
    // ChangePoopExplain, while the explaining mesh shows only for the latter.
    EXPECT_EQ(duck->IsVisible(), state == State::UseKey);
    EXPECT_EQ(IngameInterface::Instance()->IsChangePoopExplainMeshShowing(), state == State::ChangePoopExplain);
    // The lesson's own name serves as the key of an input blocker. It must be released in both
    // cases, or the hero would stay held.
    EXPECT_FALSE(duck->useKeyInProgress || game.Hero()->inputBlockers.Has(lesson));
  }
}

TEST(Duck, TheTutorialsOneTalksOfTheGateAndLetsTheHeroGo) {
  Playtest game({.chamber = "arena"});
  JumpToQuest("TalkWithBowl");
  const auto duck = game.Place<Character_DuckTutorial>("Characters/DuckTutorial", {2, 0});
  // Starts the sequence directly, without waiting for whatever sets it off in play.
  duck->Start(duck->TalkWithGate());
  EXPECT_THAT(Listen(game), ElementsAre("duck_quest_talk"));
  EXPECT_TRUE(game.RunUntilPlayable());
}

TEST(Characters, TheTownsmanWhoWalksIntoTheRuinStaysThere) {
  Playtest game(Yard("F: Characters/FartyTown, H: Buildings/GrubbinHouseRuined",
                     {".........", "......H..", "@.F......", "........."}));
  const auto figure = game.Find<Character_FartyTown>("Characters/FartyTown");
  const Vec2 start = figure->GetPosition();
  // The ruin lies 4 columns to the right and one row up. Reaching it marks the townsman dead, and
  // that is what the next line waits for.
  figure->Start(figure->WalkToHouseSequence());
  ASSERT_TRUE(game.RunUntil([figure] { return figure->IsDead(); }, 20s));
  EXPECT_GT(figure->GetPosition().x, start.x + 2);
  // His end must outlast the visit: the chamber is loaded again and he may not reappear outside.
  Reenter(game);
  EXPECT_FALSE(game.Find("Characters/FartyTown")->IsVisible());
}

TEST(CoinGame, AYesIsPaidSavedAndRewardedAfterTheTalk) {
  Playtest game({.chamber = "arena"});
  const auto host = game.Place("Characters/Fartham", {6, 0});
  // Exactly the price of one round, so a yes empties the purse. In the Meetings table, where no
  // coins are handed out, the same host answers "fartham_empty" instead.
  Player::SetCollectedCoins(30);
  EXPECT_THAT(TalkTo(game, "Characters/Fartham"), ElementsAre("fartham_begin1", "fartham_play"));
  // Taken before the answer, so that only a save made after it counts. Payment is immediate, and
  // the save follows about a second later.
  const int commits = game.Fakes().store->commits;
  Answer(game, true);
  EXPECT_EQ(Player::GetCollectedCoins(), 0);
  EXPECT_NEAR(game.TimeUntil([&] { return game.Fakes().store->commits > commits; }), 1, 0.1f);
  EXPECT_THAT(Showing(host), testing::StartsWith("reward"));
  // While the reward animation plays, nothing lies on the map yet.
  EXPECT_THAT(World::Instance()->itemsOnTheMap, testing::IsEmpty());

  game.Run(4s);
  // Without this check an empty list would let the distance loop pass with nothing tested.
  ASSERT_FALSE(World::Instance()->itemsOnTheMap.empty());
  for (const auto& prize : World::Instance()->itemsOnTheMap)
    EXPECT_GT(Distance(prize->GetPosition(), host->GetPosition()), 2);
}

TEST(CoinGame, ThePrizesKeepToTheirOdds) {
  const TestEngine engine;
  // With 10000 draws, the standard deviation of a 37 percent share is about 0.48 points, so the
  // tolerance of 2 points is roughly four deviations wide. Far fewer draws would make the test
  // fail by chance.
  constexpr int kDraws = 10000;
  std::map<int, int> wins;
  // Collects the distinct item totals seen for a kind. A set is sorted, so ElementsAre below can
  // list the totals in rising order.
  std::map<int, std::set<int>> sizes;
  for (int i = 0; i < kDraws; ++i) {
    const auto prize = Character_Fartham::DrawPrize();
    ++wins[prize.kind];
    sizes[prize.kind].insert(Count(prize.items));
  }
  for (const auto& [kind, percent] : {std::pair{1, 26}, {2, 37}, {3, 37}})
    EXPECT_NEAR(100.0 * wins[kind] / kDraws, percent, 2);
  EXPECT_THAT(sizes[2], ElementsAre(3, 4, 5));
  EXPECT_THAT(sizes[3], ElementsAre(3, 4, 5, 6, 7));
}

TEST(Wizard, TheLatrineBlowsUpAndLeavesOneGateForGood) {
  Playtest game(Yard("L: Characters/ButtdalfInLatrine", {".....", "@..L.", "....."}));
  JumpToQuest("TalkWithButtdalf2");
  Player::AddItemToInventory("Items/ToiletPaperForButtdalf", 1);
  EXPECT_THAT(TalkTo(game, "Characters/ButtdalfInLatrine"), ElementsAre("buttdalf_latrine_begin"));
  // Handing over the paper uses it up.
  EXPECT_EQ(Held("Items/ToiletPaperForButtdalf"), 0);
  const auto latrine = game.Find("Characters/ButtdalfInLatrine");
  // The source is fetched before the blast, so the wait below can poll it and time the bang from
  // the start of the "explode" animation.
  const auto bang = latrine->soundsForObject->GetMySoundWith("explosion")->GetMyIndependentAudioSource();
  ASSERT_TRUE(game.RunUntil([latrine] { return Showing(latrine) == "explode"; }));
  EXPECT_NEAR(game.TimeUntil([bang] { return bang->IsPlaying(); }), 1.1f, 0.05f);
  ASSERT_TRUE(game.RunUntilPlayable());

  // The first pass looks at the yard right after the blast, the second after coming back. Each
  // must find exactly one gate: a new visit may neither lose it nor add another.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_EQ(game.FindAll("Exits/ExitMeat").size(), 1);
    EXPECT_EQ(game.Find<TileObject_StartExit>("Exits/ExitMeat")->GetNextChamberName(), "chamber_wild_latrine");
    EXPECT_FALSE(game.Find("Characters/ButtdalfInLatrine")->IsVisible());
    Reenter(game);
  }
}

TEST(Wizard, LorellaStormsOutOfHisHouseAndHeFollowsWithTheRecipe) {
  Playtest game(
      Yard("W: Characters/ButtdalfInHouse, L: Characters/LorellaInButtdalfHouse, "
           "o: {id: Exits/ExitHole4, linkId: house, nextChamberName: arena}",
           {"o.....", "...L.W", ".@...."}));
  EXPECT_FALSE(game.Find("Characters/ButtdalfInHouse")->IsVisible());
  JumpToQuest("GiveRecipeToButtdalf");
  Player::AddItemToInventory("Items/MagicRecipe", 1);
  // Enters the yard again under the new quest, which sets off the complaint. The hero stays hidden
  // during it and reappears once play resumes.
  World::Instance()->ChangeScene("yard", "start", Vec2(0));
  EXPECT_THAT(Listen(game), ElementsAre("lorella_buttdalf_complaint"));
  EXPECT_FALSE(game.Hero()->IsVisible());
  ASSERT_TRUE(game.RunUntilPlayable());
  EXPECT_TRUE(game.Hero()->IsVisible());
  EXPECT_FALSE(game.Find("Characters/LorellaInButtdalfHouse")->IsVisible());

  const auto wizard = game.Find("Characters/ButtdalfInHouse");
  game.Run(2s);
  game.Tap(wizard);
  EXPECT_THAT(Listen(game), ElementsAre("buttdalf_quest_recipe_complete"));
  // The recipe's scroll is closed first; the wizard's departure is awaited only afterwards.
  DismissScroll(game);
  EXPECT_TRUE(game.RunUntil([wizard] { return !wizard->IsVisible(); }));
}

TEST(Wizard, HeExplainsThePortalAtTheShopOrWithAPadAtTheMapAndIsGone) {
  // Both kinds of control must end the same way: the hero is free and the wizard does not return.
  for (const InputType controls : {InputType::Touch, InputType::Pad}) {
    PlaytestOptions options = Yard(
        "W: Characters/ButtdalfRufus, M: Enviro_Blockers/PlateMap, "
        "t: {id: Others/Helper, helperName: CamraMoveToWizard}",
        {"....W..M", "@.t....."});
    options.controls = controls;
    Playtest game(options);
    const auto hud = IngameInterface::Instance();
    // Two tiles to the right of the start lies the helper t, and stepping on it begins the scene.
    game.Teleport(game.Hero()->GetPosition() + Vec2(2 * World::tileSize, 0));
    ASSERT_TRUE(game.RunUntil([] { return ConversationOnScreen() == "buttdalf_townfart"; }));
    ASSERT_TRUE(game.SkipConversation());
    ASSERT_TRUE(game.RunUntil([hud] { return hud->recipeScreen->IsCardVisible(); }));
    game.Run(3s);

    // With a pad, one press finishes the explanation. By touch, the hero is led through the coins
    // button into the shop, and the wizard must still be there until that shop is closed.
    if (controls == InputType::Pad) {
      game.Press(PadButton::AButtonPad);
    } else {
      game.TapPixel({640, 200});
      game.Run(2s);
      game.Tap(hud->coinsButton2);
      ASSERT_TRUE(game.RunUntil([] { return QuestManager::IsCompleted("TownfartExplained"); }));
      game.Run(3s);
      EXPECT_FALSE(game.Find("Characters/ButtdalfRufus")->IsDead());
      game.Tap(ShopFoldsScreen::Instance()->exitButton);
    }
    ASSERT_TRUE(game.RunUntilPlayable());
    Reenter(game);
    EXPECT_FALSE(game.Find("Characters/ButtdalfRufus")->IsVisible());
  }
}

TEST(Dwarf, HeMendsTheBridgeForFiveLogsEvenIfTheHeroDoesNotStayToWatch) {
  // The second round leaves before the work is done.
  for (const bool stays : {true, false}) {
    Playtest game(Yard("D: Characters/Dwarf, b: Enviro_Blockers/BrokenBridge", {".......", "@.D..b.", "......."}));
    const auto isMended = [&] { return game.Find("Enviro_Blockers/BrokenBridge")->IsDead(); };
    EXPECT_THAT(TalkTo(game, "Characters/Dwarf"), ElementsAre("dwarf_begin1", "dwarf_wood"));
    Player::AddItemToInventory("Items/Log", 5);
    EXPECT_THAT(TalkTo(game, "Characters/Dwarf"), ElementsAre("dwarf_begin2", "dwarf_wood2", "dwarf_complete2"));
    EXPECT_FALSE(isMended());
    if (!stays) Reenter(game);
    // A hero who stays may wait up to 20 seconds for the repair. For one who left and returned,
    // the timeout is 0, so the bridge must already be mended on arrival.
    EXPECT_TRUE(game.RunUntil(isMended, stays ? 20s : 0s));
  }
}

TEST(Adventure, FiveSocksBringTheDuckAndAPortalToTheTitleBesideIt) {
  // Two free cells beside the hero: one for the duck, the other for the portal.
  Playtest game(Yard("A: Characters/AdventureAPoops", {"WWWWW", "WA@.W", "WW.WW", "WWWWW"}));
  const auto poops = game.Find("Characters/AdventureAPoops");
  EXPECT_THAT(Listen(game), ElementsAre("adventure1_christmas_poopduck_socks_begin"));
  ASSERT_TRUE(game.RunUntilPlayable());
  // One sock short of five, so the poops only weep; the single sock added later completes the set.
  Player::AddItemToInventory("Items/Adventure_SockChristmas", 4);
  EXPECT_THAT(TalkTo(game, poops->elementId), ElementsAre("adventure1_christmas_apoops_weep"));
  Player::AddItemToInventory("Items/Adventure_SockChristmas", 1);
  EXPECT_THAT(TalkTo(game, poops->elementId), ElementsAre("adventure1_christmas_poopduck_socks_complete"));
  ASSERT_TRUE(game.RunUntilPlayable());
  const auto portal = game.Find<TileObject_StartExit>(kTownfartId);
  EXPECT_EQ(portal->changeSceneOnExit, "menu");
  // The last duck in the list is taken as the newest. It and the portal must use different cells,
  // though only two are free.
  EXPECT_NE(portal->tileParent, game.FindAll("Characters/DuckExplain").back()->tileParent);
}

TEST(Adventure, AHeroWhoNeverStoodOnATileGetsNoDuckAndKeepsHisInput) {
  Playtest game(Yard("A: Characters/AdventureAPoops", {"WWWWW", "WA@.W", "WW.WW", "WWWWW"}));
  EXPECT_THAT(Listen(game), ElementsAre("adventure1_christmas_poopduck_socks_begin"));
  ASSERT_TRUE(game.RunUntilPlayable());
  const Ref<Player> hero = game.Hero();
  // Moves the hero far outside the walled yard, and the next line clears the tile he last stood
  // on, so there is no tile to place a duck beside.
  game.Teleport(hero->GetPosition() + Vec2(0, 20 * World::tileSize));
  hero->playerTileParentOld = nullptr;
  // Ducks may already exist from the opening talk, so the count is compared instead of expecting
  // none.
  const std::size_t ducks = game.FindAll("Characters/DuckExplain").size();

  Player::AddItemToInventory("Items/Adventure_SockChristmas", 5);
  // Calls the action directly because the hero is too far away to walk up and talk.
  game.Find("Characters/AdventureAPoops")->OnTouchAction();
  game.Run(1s);
  EXPECT_TRUE(hero->IsInputEnabled());
  EXPECT_EQ(game.FindAll("Characters/DuckExplain").size(), ducks);
  EXPECT_FALSE(game.Find(kTownfartId));
}

TEST(Knucklepoop, HeTauntsOnceAndRunsOff) {
  Playtest game(
      Yard("K: Characters/KnucklepoopFirst, t: {id: Others/Helper, helperName: KnucklepoopFirstHelper}, "
           "h: {id: Others/Helper, helperName: FirstHelper}",
           {"@.t.K.....h"}));
  const auto figure = game.Find("Characters/KnucklepoopFirst");
  const Vec2 start = figure->GetPosition();
  // Two tiles left of the figure is the cell of helper t, where the taunt is triggered.
  game.Teleport(start - Vec2(2 * World::tileSize, 0));
  EXPECT_THAT(Listen(game), ElementsAre("knucklepoop_first"));
  ASSERT_TRUE(game.RunUntil([figure] { return !figure->IsVisible(); }));
  EXPECT_GT(figure->GetPosition().x, start.x + 6);
  Reenter(game);
  EXPECT_FALSE(game.Find("Characters/KnucklepoopFirst")->IsVisible());
}

TEST(Cow, SheKeepsToHerPastureAndStaysDead) {
  // Only m and v carry clover, so the pasture is two cells wide.
  Playtest game(Yard("m: [Enviroments/Clover, Characters/Cow], v: Enviroments/Clover", {".....", "@.mv.", "....."}));
  const auto cow = game.Find("Characters/Cow");
  std::set<std::pair<int, int>> cells;
  for (int second = 0; second < 120; ++second) {
    game.Run(1s);
    const Vec2i cell = World::GetTiledPosition(cow->GetPosition());
    cells.insert({cell.x, cell.y});
  }
  // Exactly 2 proves two things at once: at the sampled seconds the cow never stood off the
  // clover, and she did visit both cells.
  EXPECT_EQ(cells.size(), 2);

  cow->Hurt(cow->hp);
  game.Run(1s);
  Reenter(game);
  EXPECT_TRUE(game.Find("Characters/Cow")->IsDead());
  EXPECT_FALSE(game.Find("Characters/Cow")->IsVisible());
}

TEST(Fireflies, TheyKeepDriftingNearWhereTheyWerePut) {
  Playtest game({.chamber = "arena"});
  const auto flies = game.Place("Characters/Fireflies", {1, 0});
  const Vec2 home = flies->GetPosition();
  int moves = 0;
  // A pass waits up to 20 seconds for the flies to move, then gives them 3 seconds before noting
  // their place. If they stop for good, the loop ends early and the count below falls short of 10.
  for (Vec2 last = home; moves < 10 && game.RunUntil([&] { return flies->GetPosition() != last; }, 20s); ++moves) {
    game.Run(3s);
    last = flies->GetPosition();
    // Measured from the first position, not the last one, so small steps cannot add up to a long
    // drift.
    EXPECT_LE(Distance(home, last), 4);
  }
  EXPECT_EQ(moves, 10);
}

}  // namespace
}  // namespace grubbin
