/*
 * Plays short games in small test rooms, quits and resumes them, and checks what the slot records
 * hold and what a damaged record turns into. ResumeAfter changes stored records between two
 * sessions, and the fake store can refuse commits to show that header and chamber are saved
 * together or not at all. Limits on counts, poops and upgrades are checked on the way in from a
 * header as well as on the way out. The last tests need no running game and read single records
 * for the slot card and the chamber parser.
 */
#include "chamber_objects/recipe.h"
#include "chamber_objects/recipes_manager.h"
#include "core/global_settings.h"
#include "core/message_text_infos_manager.h"
#include "core/text_packing.h"
#include "core/texts_from_csv.h"
#include "economy/inventory_screen.h"
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/text/text.h"
#include "front_end/menu_options_screen.h"
#include "interface/hud_helpers.h"
#include "saves/fake_prefs.h"
#include "saves/save_slot_chamber.h"
#include "saves/save_slots_manager.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/test_chambers.h"

namespace grubbin {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Both the room and the yard hold a crate, so a test can change each chamber and tell later which
// of the two was kept.
PlaytestOptions TwoRooms() {
  return InRoom("x...../..@.../......", "", {ChamberFile("yard", "@..x"), ChamberFile("chamber_tutorial", ".@.")});
}

/// Quits, lets `damage` at the store, and starts slot 1 again.
void ResumeAfter(Playtest& game, const std::function<void()>& damage) {
  // The order matters: quitting saves the game, so damage done earlier would be overwritten. The
  // empty scene holds no game that could save again, and the commit that follows makes the damage
  // last into the resumed session.
  game.QuitAndRestart("empty");
  damage();
  FakePrefs::Save();
  game.QuitAndResume();
}

// Drops the timestamp, which differs between two saves. The text must contain a line break:
// without one, substr would throw.
std::string WithoutFirstLine(const std::string& text) { return text.substr(text.find('\n')); }

// Skips the intro by loading the next scene itself. A failed assertion here leaves only this
// helper, not the test that called it.
void PlayEmptySlot(Playtest& game, int slot) {
  game.StartSlot(slot);
  ASSERT_TRUE(game.RunUntilScene("intro"));
  Stage::LoadScene("loading");
  ASSERT_TRUE(game.RunUntilInChamber(kTutorialChamberId, 30s));
}

TEST(Slots, ClosingTheWindowKeepsEverythingAndOneSavePoint) {
  PlaytestOptions options = TwoRooms();
  options.squad = {kPoop};
  Playtest game(options);
  game.Find(kCrate)->Kill();
  Player::AddItemToInventory("Items/Carrot", 3);
  // Neither the adventure's item nor the unknown one below may reach the header, which lists the
  // carrots and goes straight on to the recipe.
  Player::AddItemToInventory("Items/Adventure_SockChristmas", 1);
  (*Player::itemsCollected)["Items/Gone"] = 1;
  Player::CollectCoins(12);
  UpgradeShopScreen::Instance()->GetUpgradeSlot("GrubbinHearts")->SetLevel(1);
  game.Teleport(CellCentre(2, -1));

  // Five rounds, because something added at each save or load, such as a second save point or
  // poop, would pile up.
  for (int round = 0; round < 5; ++round) game.QuitAndResume();
  EXPECT_THAT(game.Record("slot1.header"),
              AllOf(HasSubstr("\ncoins=12\n"), HasSubstr("\nchambers=room\ninventory=Items/Carrot:3\ncurrentRecipe="),
                    EndsWith("\nend\n")));
  EXPECT_LT(Distance(game.Hero()->GetPosition(), CellCentre(2, -1)), 0.01f);
  EXPECT_TRUE(game.Find(kCrate)->dead);
  EXPECT_EQ(game.Hero()->myPoops.size(), 1);
  // A new game has 6 halves, as the next test's fresh header shows, and the first level of the
  // hearts upgrade makes them 8.
  EXPECT_EQ(game.Hero()->GetMaxHeartsHalves(), 8);

  const std::string chamber = Globals::Unzip(game.Record("slot1.room"));
  EXPECT_THAT(chamber,
              AllOf(StartsWith("timestamp="), HasSubstr("\n1\nBackgrounds/Meadow\n18\n"), EndsWith("\nend\n")));
  // The first and the last match are at the same place, so the save point has not been stored
  // twice.
  EXPECT_EQ(chamber.find(":linkId:save:"), chamber.rfind(":linkId:save:"));
  EXPECT_THAT(World::Instance()->myChamberLow->battleMusic, testing::IsEmpty());
}

TEST(Slots, ASecondGameInOneRunInheritsNothingAndItsDeletionSparesTheRest) {
  std::string freshHeader;
  {
    // Plays the empty slot in a game of its own, which gives the header that an untouched run
    // produces.
    Playtest fresh({.scene = "menu", .files = TwoRooms().files});
    PlayEmptySlot(fresh, 2);
    freshHeader = fresh.Record("slot2.header");
  }

  PlaytestOptions options = TwoRooms();
  options.squad = {kPoop};
  Playtest game(options);
  // Coins, items, hearts, an upgrade and a quest all move away from their starting values, so
  // whatever leaks from slot 1 changes the header of slot 2.
  Player::CollectCoins(30);
  Player::AddItemToInventory("Items/Carrot", 3);
  game.Hero()->SetHeartsHalves(2);
  UpgradeShopScreen::Instance()->GetUpgradeSlot("GrubbinHearts")->SetLevel(1);
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(QuestId::kTalkWithBowl));
  Travel(game, "yard");
  Stage::LoadScene("menu");
  PlayEmptySlot(game, 2);
  EXPECT_EQ(WithoutFirstLine(game.Record("slot2.header")), WithoutFirstLine(freshHeader));
  EXPECT_THAT(freshHeader, HasSubstr("playerHp=5\nplayerHpMax=6\n"));

  game.QuitAndRestart();
  game.Step(2);
  // Taken after the restart, when the saves made by quitting are done. The clearing must then
  // remove exactly the second slot's records and commit that by itself.
  auto others = game.Fakes().store->committed;
  std::erase_if(others, [](const auto& record) { return record.first.starts_with("slot2."); });
  SaveSlotsManager::Instance()->ClearSlotLocal(2);
  EXPECT_EQ(game.Fakes().store->committed, others);
  EXPECT_TRUE(SaveSlotsManager::Instance()->GetSaveSlotHeader(2)->IsEmpty());
}

TEST(Slots, AnAdventuresGainsCountOnlyOnceItIsWon) {
  Playtest game(TwoRooms());
  Player::CollectCoins(40);
  game.QuitAndRestart();
  game.StartSlot();
  SaveSlotsManager::Instance()->SetAdventumeMode("yard");
  ASSERT_TRUE(game.RunUntilInChamber("yard"));

  Player::CollectCoins(10);
  // Saving during the adventure must neither count the 10 new coins nor store the yard: the header
  // stays at 40 coins and the room.
  SaveNow();
  EXPECT_THAT(game.Record("slot1.header"),
              AllOf(HasSubstr("coins=40\ngems=0\ncurrentChamber=room\nchambers=room\n"), Not(HasSubstr("yard"))));
  EXPECT_EQ(game.Record("slot1.yard"), "");

  SaveSlotsManager::Instance()->SetAdventumeSuccess(true);
  SaveNow();
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("coins=50\n"));
}

TEST(Slots, ASaveIsOneCommitAndAFailedOneLeavesTheOldSaveWhole) {
  Playtest game(TwoRooms());
  FakeStore& store = *game.Fakes().store;
  // The header and the chamber are two records, yet the counter may rise by one only. Two commits
  // could leave a new header beside an old chamber if the second one failed.
  const int commits = store.commits;
  SaveNow();
  EXPECT_EQ(store.commits, commits + 1);

  Player::CollectCoins(5);
  game.Find(kCrate)->Kill();
  store.failCommits = true;
  game.QuitAndRestart("empty");
  EXPECT_EQ(game.Log().Count("could not be saved"), 1);
  store.failCommits = false;
  game.QuitAndResume();
  // The coins are in the header and the crate is in the chamber. Both being old again shows that
  // neither half of the failed save was kept.
  EXPECT_EQ(Player::GetCollectedCoins(), 0);
  EXPECT_FALSE(game.Find(kCrate)->dead);
}

TEST(Slots, SavesThatFailAreToldOnceAGameInThePlayersLanguageAndSoIsTheFirstThatWorks) {
  Playtest game(TwoRooms());
  GlobalSettings::SetLanguage("de");
  const Ref<MessageTextInfosManager> lines = MessageTextInfosManager::Instance();
  // Counts the lines on screen with exactly the German text, so a message in another language
  // would count as missing.
  const auto shown = [&](std::string_view id) {
    return std::ranges::count(lines->Lines(), TextsFromCSV::GetText(id, "de", true),
                              [](const auto& line) { return line->textMesh->text; });
  };
  FakeStore& store = *game.Fakes().store;
  store.failCommits = true;
  Player::CollectGems(5);
  SaveNow();
  // Puts another message between the two failures, so that telling it once cannot rest on the last
  // line being the same.
  lines->ShowInfo("log_donthave_poop");
  SaveNow();
  EXPECT_EQ(shown("log_savefailed"), 1);
  EXPECT_TRUE(FakePrefs::LastSaveFailed());

  Stage::LoadScene("menu");
  game.Step();
  EXPECT_EQ(shown("log_savefailed"), 0);
  game.StartSlot();
  ASSERT_TRUE(game.RunUntilPlayable());
  SaveNow();
  EXPECT_EQ(shown("log_savefailed"), 1) << "A save that still fails is told again in the next game.";

  store.failCommits = false;
  // The second good save must stay silent: the first one has already ended the run of failures. It
  // also stores the gems that the failed saves could not.
  for (int i = 0; i < 2; ++i) SaveNow();
  EXPECT_EQ(shown("log_savedagain"), 1);
  EXPECT_EQ(lines->Lines().at(0)->textMesh->text, TextsFromCSV::GetText("log_savedagain", "de", true));
  EXPECT_FALSE(FakePrefs::LastSaveFailed());
  EXPECT_THAT(game.Record("slot1.header"), HasSubstr("\ngems=5\n"));
}

TEST(Slots, TheSaveButtonsFanfareIsForASaveThatWorkedAndOneThatFailedIsToldAgain) {
  Playtest game(TwoRooms());
  const auto options = InventoryScreen::Instance()->optionsScreenInstance;
  options->Show();
  game.Step(2);
  // The step after the tap lets the press take effect before the sound is looked for.
  const auto pressSave = [&] {
    game.Tap(options->buttonSave);
    game.Step();
    return IsInterfaceSoundPlaying("fanfare");
  };
  const auto shown = [](std::string_view id) {
    return std::ranges::count(MessageTextInfosManager::Instance()->Lines(), Localised(id),
                              [](const auto& line) { return line->textMesh->text; });
  };
  game.Fakes().store->failCommits = true;
  // The player asked for these saves, so each failed press is answered, unlike the repeated
  // failures in the test above. Clearing the messages lets the second count start from zero.
  for (int press = 0; press < 2; ++press) {
    EXPECT_FALSE(pressSave()) << press;
    EXPECT_EQ(shown("log_savefailed"), 1) << press;
    MessageTextInfosManager::Instance()->ClearAllMessages();
  }
  game.Fakes().store->failCommits = false;
  EXPECT_TRUE(pressSave());
  EXPECT_EQ(shown("log_savedagain"), 1);
}

TEST(Slots, AHeaderThatCannotBeMadeWritesNeitherRecord) {
  Playtest game(TwoRooms());
  const auto before = game.Fakes().store->committed;
  game.Find(kCrate)->Kill();
  // An empty entry in the squad makes building the header throw. The dead crate would change the
  // chamber record, so an unchanged store shows that the chamber was held back too.
  game.Hero()->myPoops.emplace_back();
  SaveNow();
  game.Hero()->myPoops.clear();
  // A record that had been set without being committed would reach the store with this commit.
  FakePrefs::Save();
  EXPECT_EQ(game.Log().Count("SetWithIngameData exception"), 1);
  EXPECT_EQ(game.Fakes().store->committed, before);
}

TEST(Slots, ClosingTheWindowBetweenTwoChambersStoresNoEmptyOne) {
  Playtest game(TwoRooms());
  const std::string before = game.Record("slot1.room");
  // Leaves the world without objects, as it is between two chambers. The pause that follows asks
  // for a save at that moment, and the room's record must not be replaced by an empty one.
  World::Instance()->ClearArrays();
  game.GetEngine().NotifyAppPause(true);
  EXPECT_EQ(game.Record("slot1.room"), before);
}

TEST(Slots, ATruncatedChamberResetsOnlyThatChamber) {
  Playtest game(TwoRooms());
  game.Find(kCrate)->Kill();
  Travel(game, "yard");
  game.Find(kCrate)->Kill();
  // Sixty characters are too few to unpack. The yard starts anew with its crate alive, while the
  // header still leads there and the room keeps its dead crate.
  ResumeAfter(game, [] { FakePrefs::SetString("slot1.yard", FakePrefs::GetString("slot1.yard").substr(0, 60)); });
  EXPECT_EQ(game.ChamberId(), "yard");
  EXPECT_FALSE(game.Find(kCrate)->dead);
  Travel(game, "room");
  EXPECT_TRUE(game.Find(kCrate)->dead);
}

TEST(Slots, ADamagedHeaderValueCostsOnlyItself) {
  Playtest game(TwoRooms());
  ResumeAfter(game, [] {
    // Good and bad values are mixed within each kind. A count that is no number or below zero
    // gives way to its default, as coins=x becomes 0 and playerHp=-4 becomes the 5 of a new game.
    // Entries the game does not know are dropped, so one of the three poops is left, and a level
    // of 99 is cut to the upgrade's highest.
    FakePrefs::SetString("slot1.header",
                         "timestamp=x\ngameplayTime=soon\nplayerHp=-4\ncoins=x\ngems=7\ncurrentChamber=yard\n"
                         "inventory=Items/Coin\ninventory=Items/Carrot:2\nrecipes=Recipe_Gone\nrecipes=Recipe_APoop\n"
                         "poops=Poops/Gone:3\npoops=Poops/APoop:x\npoops=Poops/APoop:3\ncurrentQuest=TalkWithBowl2\n"
                         "duckInStars=alone\nquests=Tutorial:9\nquests=KillAllButtcrawlers:2\n"
                         "grubbinUpgrades=Wings:1\ngrubbinUpgrades=GrubbinSpeed:99\nend\n");
  });
  EXPECT_EQ(game.ChamberId(), "yard");
  EXPECT_EQ(Player::GetCollectedCoins(), 0);
  EXPECT_EQ(Player::GetCollectedGems(), 7);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 2);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), 5);
  EXPECT_EQ(game.Hero()->myPoops.size(), 1);
  EXPECT_TRUE(QuestManager::IsCurrent(QuestId::kTalkWithBowl2));
  EXPECT_TRUE(QuestManager::IsCompleted(QuestId::kKillAllButtcrawlers));
  const Ref<UpgradeSlot> speed = UpgradeShopScreen::Instance()->GetUpgradeSlot("GrubbinSpeed");
  EXPECT_EQ(speed->GetLevel(), speed->GetMaxLevel());
}

TEST(Slots, CountsStayWithinTheLargestFromLoadToSave) {
  Playtest game(TwoRooms());
  ResumeAfter(game, [] {
    // Holds values above the limit, one just below it, and a negative one. Too large counts are
    // cut to 999999999, the gems stay at 999999998, and the mushrooms do not appear at all.
    FakePrefs::SetString("slot1.header",
                         "timestamp=x\ngameplayTime=5\ncoins=2147483647\ngems=999999998\ncurrentChamber=yard\n"
                         "inventory=Items/Carrot:2147483647\ninventory=Items/Mushroom:-5\nend\n");
  });
  constexpr int kLargest = kLargestCount;
  EXPECT_EQ(Player::GetCollectedCoins(), kLargest);
  EXPECT_EQ(Player::GetCollectedGems(), kLargest - 1);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), kLargest);
  EXPECT_FALSE(Player::GetCollectedItems().Contains("Items/Mushroom"));

  Player::CollectCoins(kLargest);
  Player::CollectGems(5);
  Player::AddItemToInventory("Items/Carrot", 1);
  // Taking away an item that is not there must not create an entry with a negative count.
  Player::AddItemToInventory("Items/Mushroom", -3);
  EXPECT_EQ(Player::GetCollectedCoins(), kLargest);
  EXPECT_EQ(Player::GetCollectedGems(), kLargest);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), kLargest);
  EXPECT_FALSE(Player::GetCollectedItems().Contains("Items/Mushroom"));
  // The first payment brings the coins to 0, the second to minus the largest count, and the third
  // must stop there.
  Player::SpendCoins(kLargest);
  Player::SpendCoins(kLargest);
  Player::SpendCoins(kLargest);
  EXPECT_EQ(Player::GetCollectedCoins(), -kLargest);

  // Back at the upper limit, so the saved header can show that the largest count survives a save
  // and a load unchanged.
  Player::SetCollectedCoins(kLargest);
  game.QuitAndResume();
  EXPECT_THAT(game.Record("slot1.header"), AllOf(HasSubstr("\ncoins=999999999\ngems=999999999\n"),
                                                 HasSubstr("\ninventory=Items/Carrot:999999999\n")));
  EXPECT_EQ(Player::GetCollectedCoins(), kLargest);
}

TEST(Slots, AHeadersSquadIsCutToWhatThePoopButtonWouldHaveMade) {
  Playtest game(TwoRooms());
  // The 602 poop lines come down to 3 + 2 + 2 = 7, as each kind is held to its own limit however
  // often it is listed.
  ResumeAfter(game, [] {
    std::string record = "timestamp=x\ngameplayTime=5\ncoins=0\ngems=0\ncurrentChamber=yard\n";
    record += "poops=Poops/Spikey:3\npoops=Poops/Spikey:3\n";
    for (int i = 0; i < 300; ++i) record += "poops=Poops/APoop:3\npoops=Poops/Mushpoop:3\n";
    record += "poopsUpgradesData=ApoopNumber:1\nend\n";
    FakePrefs::SetString("slot1.header", record);
  });
  std::map<std::string, int> squad;
  for (const Ref<Poop>& poop : game.Hero()->myPoops) ++squad[poop->elementId];
  EXPECT_EQ(squad, (std::map<std::string, int>{{"Poops/APoop", 3}, {"Poops/Mushpoop", 2}, {"Poops/Spikey", 2}}));

  // Each kind within its own limit, and all of them within the button's limit for the whole squad; a kind that the
  // game does not know takes none of the fifteen places.
  ResumeAfter(game, [] {
    std::string record = "timestamp=x\ngameplayTime=5\ncoins=0\ngems=0\ncurrentChamber=yard\n";
    for (int i = 0; i < 3; ++i) record += "poops=Poops/Gone:3\n";
    for (int i = 0; i < 20; ++i) record += "poops=Poops/Firepoop:3\npoops=Poops/APoop:3\n";
    FakePrefs::SetString("slot1.header", record + "end\n");
  });
  // The four and eleven make up the fifteen places. Had the three unknown ones been counted, only
  // twelve would be left.
  squad.clear();
  for (const Ref<Poop>& poop : game.Hero()->myPoops) ++squad[poop->elementId];
  EXPECT_EQ(squad, (std::map<std::string, int>{{"Poops/APoop", 4}, {"Poops/Firepoop", 11}}));
}

TEST(Slots, WhatAHeaderRecordShowsAs) {
  const TestEngine engine;
  // Times are hours and minutes, and whole minutes plus one fits the rows: 125 seconds give 2 + 1
  // and show as 0:03, 3599 give 59 + 1 and show as 1:00. Values that are negative, too large or
  // unreadable count as 0 and show as 0:01. An empty caption marks a record that must read as an
  // empty slot.
  const std::pair<const char*, const char*> captions[] = {
      {"timestamp=x\ngameplayTime=125\n\nend\n", "0:03"},
      {"timestamp=x\ngameplayTime=3599\nend", "1:00"},
      {"timestamp=x\ngameplayTime=1e99\ncoins=x\nend\n", "0:01"},
      {"timestamp=x\ngameplayTime=1000000000\nend\n", "277777:47"},
      {"timestamp=x\ngameplayTime=5000000000\nend\n", "0:01"},
      {"timestamp=x\ngameplayTime=-60\nend\n", "0:01"},
      {"garbage", "0:01"},
      {"timestamp=x\ncoins=5\n", ""},
      {"timestamp=x\nno value\nend\n", ""},
  };
  for (const auto& [record, time] : captions) {
    FakePrefs::SetString("slot3.header", record);
    SaveSlotHeader header(3);
    header.LoadHeaderLocal();
    EXPECT_EQ(header.IsEmpty(), std::string_view(time).empty()) << record;
    // For an empty slot the expected ending is the empty text, which matches any status, so there
    // the check above does the work.
    EXPECT_THAT(header.GetStatus(), EndsWith(time)) << record;
  }
}

TEST(Slots, TheCardShowsTheCoinsAndGemsThatTheSlotStartsWith) {
  const TestEngine engine;
  // The card must promise what a load would give: -5 shows as 0, 2147483647 is cut to the limit,
  // and a number too long for an int counts as 0. Gems of zero or less are left out, so the line
  // break follows the coins at once. The last record comes twice because each row checks one part
  // of it.
  const std::pair<const char*, const char*> cards[] = {
      {"coins=-5\n", "x0<br>"},
      {"coins=2147483647\n", "x999999999<br>"},
      {"coins=99999999999\n", "x0<br>"},
      {"coins=12\ngems=-3\n", "x12<br>"},
      {"coins=3\ngems=2147483647\n", "x3 "},
      {"coins=3\ngems=2147483647\n", "x999999999</color><br>"},
  };
  for (const auto& [lines, shown] : cards) {
    const std::string record = fmt::format("timestamp=x\ngameplayTime=5\n{}end\n", lines);
    FakePrefs::SetString("slot3.header", record);
    SaveSlotHeader header(3);
    header.LoadHeaderLocal();
    EXPECT_THAT(header.GetStatus(), HasSubstr(shown)) << record;
  }
}

TEST(Slots, DamagedChamberRecordsAreRefused) {
  const std::string good = "timestamp=2031-04-05T06:07:08Z\n\nwild\n\n0\n1\nEmpty:1:2:0\nend\n";
  const auto reads = [](const std::string& text) {
    ChamberLow chamber;
    return SaveSlotChamber("room").SetChamberWith(Globals::Zip(text), chamber);
  };
  // The whole record is accepted first, so each refusal below is due to its one replacement.
  EXPECT_TRUE(reads(good));
  // In turn: no closing line, a count of two thousand million with one object following, a letter
  // in place of a number, the 31st of February, and an object with one field too few.
  const std::pair<const char*, const char*> damages[] = {
      {"end\n", ""}, {"\n1\n", "\n2000000000\n"}, {"\n0\n", "\nx\n"}, {"04-05", "02-31"}, {":2:0", ":2"}};
  for (const auto& [from, to] : damages) EXPECT_FALSE(reads(ReplaceAll(good, from, to))) << to;
}

}  // namespace
}  // namespace grubbin
