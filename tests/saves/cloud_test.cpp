/*
 * Runs complete save transfers between a prepared local store and a prepared cloud, then checks
 * what both sides hold, above all after a failure or an early end. CloudGame uses a fake cloud in
 * memory whose faults a test can switch on, while FolderGame uses a real folder on disk; both go
 * through RunTransfer and Start. States are compared as maps from record name to contents, read
 * from the committed store through SlotsIn. A send writes drafts first and publishes them at its
 * end, and many expectations rest on that order. The closing tests cover header conflicts, the
 * connection probe and its popup.
 */
#include <sys/stat.h>

#include "core/animation_framework.h"
#include "core/text_packing.h"
#include "engine/services/folder_cloud_saves.h"
#include "engine/services/services.h"
#include "engine/services/sqlite_store.h"
#include "front_end/buttons/slot_buttons.h"
#include "front_end/menu_slots_screen.h"
#include "front_end/titlescreen.h"
#include "interface/ingame_popup.h"
#include "saves/cloud_transfer.h"
#include "saves/fake_prefs.h"
#include "saves/internet_manager.h"
#include "saves/save_slots_manager.h"
#include "support/files.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

using Records = MemoryStore::Records;
using testing::ElementsAre;
using Transfer = Sequence (*)(CloudTransfer::View);
// Both directions share one function pointer type, so a test can loop over them and run the same
// checks for a load and a send.
constexpr Transfer kSend = CloudTransfer::SaveToCloudSequence;
constexpr Transfer kLoad = CloudTransfer::LoadFromCloudSequence;

/// A chamber record as the game packs it, told apart by its place text.
std::string Chamber(std::string_view place) {
  // The packed text must end in its "end" line, and the two zeros before it leave the record with
  // no objects to list. Only the place differs between chambers, so two records are equal exactly
  // when their places are.
  return Globals::Zip(fmt::format("timestamp=2031-04-05T06:07:08Z\n{}\n\n\n0\n0\nend\n", place));
}

// The header's chamber list and the chamber records must agree, since a transfer refuses a header
// naming a chamber that cannot be read. Slots 2 and 3 are absent on purpose: a transfer still
// handles their headers.
const Records kFarGame{{"slot1.header", "timestamp=far\nchambers=chamber_town\nchambers=chamber_road\nend\n"},
                       {"slot1.chamber_town", Chamber("far town")},
                       {"slot1.chamber_road", Chamber("far road")}};
// Shares the town's name with the far game but not its contents, so a mix of the two games shows
// up in a comparison. The swamp and the third slot exist only here, and show whether a load or a
// recovery dealt with records that the other game lacks.
const Records kHomeGame{{"slot1.header", "timestamp=home\nchambers=chamber_town\nchambers=chamber_swamp\nend\n"},
                        {"slot1.chamber_town", Chamber("home town")},
                        {"slot1.chamber_swamp", Chamber("home swamp")},
                        {"slot3.header", "timestamp=third\nend\n"}};

/// Starts a transfer; `outcome` is "" after a success.
void Start(Transfer transfer, std::optional<std::string>& outcome, std::vector<int>& percents) {
  // Both callbacks hold references to the caller's variables, so neither may run once those are
  // gone. The cast drops fractions: a part of 0.067 is noted as 6. The outcome stays without a
  // value until finish runs, which tells "still running" from the empty text of a success.
  SaveSlotsManager::Instance()->Start(
      transfer({.showProgress = [&percents](float part) { percents.push_back(static_cast<int>(part * 100)); },
                .finish = [&outcome](bool, const std::string& info) { outcome = info; }}));
}

// Percentages are appended, so a vector used for several transfers holds the steps of them all. A
// transfer that has not finished when the wait returns gives "never ended", which equals neither a
// success nor a failure code.
std::string RunTransfer(Playtest& game, Transfer transfer, std::vector<int>& percents) {
  std::optional<std::string> outcome;
  Start(transfer, outcome, percents);
  game.TimeUntil([&outcome] { return outcome.has_value(); });
  return outcome.value_or("never ended");
}

/// As the next start would find them, without the backups.
Records SlotsIn(const Records& store) {
  // Works on a copy and drops the settings too, because the game writes those on its own and they
  // would upset an exact comparison of slots.
  Records slots = store;
  std::erase_if(slots, [](const auto& record) { return record.first == "settings" || record.first.ends_with("_old"); });
  return slots;
}

PlaytestOptions OnTheTitle(const Records& local) {
  PlaytestOptions options{.scene = "menu"};
  // The records go straight into the committed state, and the restart follows so that the game
  // begins from them as from an earlier session's saves.
  options.services.store->committed = local;
  options.services.store->Restart();
  return options;
}

/// The title over a prepared store, signed in to the cloud in a real folder.
class FolderGame {
 public:
  // Unlike the fake, which is simply marked as signed in, the folder has to sign in by itself, so
  // the constructor runs the game until it has. A fatal assertion cannot be used in a constructor,
  // hence EXPECT_TRUE.
  FolderGame(const Records& local, const std::filesystem::path& folder) : game(InFolder(local, folder)) {
    EXPECT_TRUE(game.RunUntil([] { return Services::GetCloud().IsSignedIn(); }));
  }

  std::string Run(Transfer transfer) { return RunTransfer(game, transfer, percents); }
  // Reads the committed records, so a value that was set but never committed does not count as
  // saved.
  Records Slots() { return SlotsIn(game.Fakes().store->committed); }

  Playtest game;
  std::vector<int> percents;

 private:
  static PlaytestOptions InFolder(const Records& local, const std::filesystem::path& folder) {
    PlaytestOptions options = OnTheTitle(local);
    // The fake cloud is removed so that the game takes the folder named in the next line as its
    // cloud.
    options.services.cloud.reset();
    options.cloudFolder = folder;
    return options;
  }
};

/// Writes the records as a finished send leaves them.
void PutInFolder(const Records& records, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Binary mode keeps packed bytes and line ends as they are. The stream is a temporary, so each
  // file is flushed and closed before the next one is opened. The names carry no "~", the mark of
  // a draft.
  for (const auto& [name, data] : records) std::ofstream(folder / name, std::ios::binary) << data;
}

/// The title screen over a prepared store and cloud.
class CloudGame {
 public:
  CloudGame(const Records& local, const Records& remote) : game(OnTheTitle(local)) {
    // The cloud is filled before the first step, so the title never runs a frame with an
    // unprepared cloud.
    cloud.records = remote;
    cloud.signedIn = true;
    game.Step(2);
  }

  std::string Run(Transfer transfer) { return RunTransfer(game, transfer, percents); }
  Records Slots() { return SlotsIn(game.Fakes().store->committed); }

  Playtest game;
  // Refers into the game's own fakes, so it must stay declared after the game: members are
  // initialised in the order of their declaration.
  FakeCloudSaves& cloud = *game.Fakes().cloud;
  std::vector<int> percents;
};

TEST(Cloud, ASentGameLoadsIntoAFreshStore) {
  Records sent;
  {
    // The cloud starts with a second slot that the sender does not have. The send has to empty it,
    // or the receiver would end up with more than the far game.
    CloudGame sender(kFarGame, {{"slot2.header", "timestamp=deleted since\nend\n"}});
    EXPECT_EQ(sender.Run(kSend), "");
    EXPECT_THAT(sender.percents, ElementsAre(6, 13, 20, 100));
    // Copied out because the sender's cloud ends with this block.
    sent = sender.cloud.records;
    EXPECT_FALSE(sent.contains("settings"));
  }
  CloudGame receiver({}, sent);
  // Slots() leaves the settings out, so that a load keeps them needs this comparison of its own.
  const std::string settings = receiver.game.Record("settings");
  EXPECT_EQ(receiver.Run(kLoad), "");
  EXPECT_EQ(receiver.Slots(), kFarGame);
  EXPECT_EQ(receiver.game.Record("settings"), settings);
}

TEST(Cloud, ASendReportsAFailureAtAnyRecord) {
  CloudGame sender(kFarGame, {});
  // The far game has no second slot, yet writing its header can fail: a send also writes the
  // headers of empty slots, so that a deleted game disappears from the cloud.
  for (const char* name : {"slot1.header", "slot1.chamber_road", "slot2.header"}) {
    sender.cloud.failWrite = {name};
    EXPECT_EQ(sender.Run(kSend), "(3)") << name;
    // The write fault is still set here. Getting (2) and not (3) shows that a record is opened
    // before it is written.
    sender.cloud.failOpen = {name};
    EXPECT_EQ(sender.Run(kSend), "(2)") << name;
    sender.cloud.failOpen.clear();
  }
  sender.cloud.failWrite.clear();
  // With no single record at fault, a publish that fails gives the same code as a failed write.
  sender.cloud.failPublish = true;
  EXPECT_EQ(sender.Run(kSend), "(3)");
  // Until a send has written every record, the cloud holds the game it held before.
  EXPECT_TRUE(sender.cloud.records.empty());
  // Signing in is made impossible as well, so that the send cannot get past this by signing in
  // again.
  sender.cloud.signedIn = sender.cloud.canSignIn = false;
  EXPECT_EQ(sender.Run(kSend), "(100)");
}

TEST(Cloud, ALoadThatFailsAtAnyRecordLeavesTheSlotsAsTheyWere) {
  // An empty store shows that nothing of a failed load is left behind, and the home game shows
  // that nothing is overwritten.
  for (const Records& local : {Records(), kHomeGame}) {
    CloudGame receiver(local, kFarGame);
    const auto expectFailure = [&](std::string_view code, std::string_view where) {
      EXPECT_EQ(receiver.Run(kLoad), code) << where;
      EXPECT_EQ(receiver.Slots(), local) << where;
      // Checks the slot as the running game sees it, not as stored. The home game has a third
      // header and the far game has none, so a header list taken from the failed load would show
      // slot 3 as empty.
      EXPECT_EQ(SaveSlotsManager::Instance()->GetSaveSlotHeader(3)->IsEmpty(), local.empty()) << where;
    };

    // The last two names are not in the far game, yet a load opens them too, and a fault there
    // must undo the slot 1 records that were already read.
    for (const char* name :
         {"slot1.header", "slot1.chamber_town", "slot1.chamber_road", "slot2.header", "slot3.header"}) {
      receiver.cloud.failOpen = {name};
      expectFailure("(-1)", name);
      // Moves the name from one fault to the other and leaves failOpen empty, so the record now
      // opens and fails at its read: (-1) becomes (-2).
      receiver.cloud.failRead = std::exchange(receiver.cloud.failOpen, {});
      expectFailure("(-2)", name);
      receiver.cloud.failRead.clear();
    }
    const std::string chamber = kFarGame.at("slot1.chamber_road");
    const std::string header = kFarGame.at("slot1.header");
    // The cases are a header without its form or its end, a chamber cut in the middle and near its
    // end, and one that was never packed. The last header is well formed but too large: its
    // closing "end\n" of four bytes is taken off, kLargestRecord line breaks are put in, and the
    // end is added again, which makes kLargestRecord + 62 bytes.
    const std::pair<const char*, std::string> damaged[] = {
        {"slot3.header", "garbage"},
        {"slot3.header", "timestamp=cut off\n"},
        {"slot1.chamber_road", chamber.substr(0, chamber.size() / 2)},
        {"slot1.chamber_road", chamber.substr(0, chamber.size() - 4)},
        {"slot1.chamber_road", "far road"},
        {"slot1.header",
         header.substr(0, header.size() - 4) + std::string(CloudTransfer::kLargestRecord, '\n') + "end\n"},
    };
    for (const auto& [name, data] : damaged) {
      // The undamaged text is kept and put back after the check, so one record at a time is
      // damaged. For "slot3.header" the lookup creates an empty entry, which stays as the header
      // of an empty slot.
      const std::string whole = std::exchange(receiver.cloud.records[name], data);
      expectFailure("(-2)", fmt::format("{} of {} bytes", name, data.size()));
      receiver.cloud.records[name] = whole;
    }

    // A store that cannot keep the load, as on a full disk, keeps what it had.
    receiver.game.Fakes().store->failCommits = true;
    expectFailure("(3)", "a failed commit");
    receiver.game.Fakes().store->failCommits = false;
    // Commits once more with the fault gone. Had the failed load left its records waiting in the
    // store, this commit would write them after all.
    ASSERT_TRUE(FakePrefs::Save());
    EXPECT_EQ(receiver.Slots(), local) << "the next commit";
  }
}

TEST(Cloud, ALoadEndedMidwayLeavesTheStoreAsItWas) {
  CloudGame receiver(kHomeGame, kFarGame);
  std::optional<std::string> outcome;
  Start(kLoad, outcome, receiver.percents);
  // Three steps match the three records of the far game's first slot, so that slot has been read
  // while the load as a whole is still running. The test ends without letting it finish.
  receiver.game.TimeUntil([&] { return receiver.percents.size() == 3; });
  // Looks through the game as well as at the committed records, so a record set early but not yet
  // committed would be noticed.
  EXPECT_EQ(receiver.game.Record("slot1.header"), kHomeGame.at("slot1.header"));
  EXPECT_EQ(receiver.Slots(), kHomeGame);
}

TEST(Cloud, ALoadRefusesAHeaderThatNamesAChamberTheGameLacksOrOneTwiceBeforeReadingAny) {
  CloudGame receiver(kHomeGame, kFarGame);
  // Had the town been read, this would fail the load with (-1).
  receiver.cloud.failOpen = {"slot1.chamber_town"};
  std::string manyNames = "timestamp=far\nchambers=chamber_town\n";
  // Forty thousand names that the game lacks make a header of about 900,000 bytes. It must be
  // turned down as the short ones are, without a chamber being looked up in the cloud.
  for (int name = 0; name < 40'000; ++name) manyNames += fmt::format("chambers=chamber_{}\n", name);
  // The second header names the town twice in different case, and both count as the same chamber.
  // Failure messages show only the first 80 characters because of the long third header.
  for (const std::string& header :
       {std::string("timestamp=far\nchambers=chamber_town\nchambers=chamber_nowhere\nend\n"),
        std::string("timestamp=far\nchambers=chamber_town\nchambers=CHAMBER_TOWN\nend\n"), manyNames + "end\n"}) {
    receiver.cloud.records["slot1.header"] = header;
    EXPECT_EQ(receiver.Run(kLoad), "(-2)") << header.substr(0, 80);
    EXPECT_EQ(receiver.Slots(), kHomeGame);
  }
}

TEST(Cloud, ALoadRefusesWhatIsNoPlainFileInTheFolder) {
  TempFolder home;
  const std::filesystem::path folder = home.Path() / "cloud";
  PutInFolder(kFarGame, folder);
  // The road as it was sent, but outside the folder: only a link that was followed would make the load whole.
  const std::filesystem::path road = folder / "slot1.chamber_road";
  std::filesystem::rename(road, home.Path() / "road");
  // Run one after the other under the road's name. The link leads to the very bytes that were
  // sent, so only the kind of the entry can be the reason to refuse it. A plain open for reading
  // on a pipe without a writer would wait and hang the game.
  const std::function<void()> strangers[] = {
      [&] { std::filesystem::create_symlink(home.Path() / "road", road); },
      // It gives no data, which would read as no road at all.
      [&] { ASSERT_EQ(mkfifo(road.c_str(), 0600), 0); },
  };

  FolderGame receiver(kHomeGame, folder);
  for (const auto& makeStranger : strangers) {
    makeStranger();
    EXPECT_EQ(receiver.Run(kLoad), "(-2)");
    EXPECT_EQ(receiver.Slots(), kHomeGame);
    // Removing a link deletes the link and not its target, so the real road survives for the last
    // step.
    std::filesystem::remove(road);
  }
  // With the plain file back the same game loads the folder, which shows that the refusals came
  // from the strangers alone.
  std::filesystem::rename(home.Path() / "road", road);
  EXPECT_EQ(receiver.Run(kLoad), "");
  EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kFarGame));
}

TEST(Cloud, ASendOfADamagedLocalRecordFailsBeforeTheFolderChanges) {
  TempFolder home;
  const std::filesystem::path folder = home.Path() / "cloud";
  PutInFolder(kFarGame, folder);
  // What a send that ended before its publish left: the first draft of the next one removes it.
  home.Write("cloud/slot2.header~", "timestamp=never published\nend\n");
  // Taken with the stale draft in place. Since the first draft of a send clears such leftovers, an
  // unchanged folder proves that the local records were checked before any draft was begun.
  const auto before = FilesIn(folder);

  const std::string town = kHomeGame.at("slot1.chamber_town");
  // A chamber cut in half, a header without its end, and a header naming a chamber that does not
  // exist.
  const std::pair<const char*, std::string> damaged[] = {
      {"slot1.chamber_town", town.substr(0, town.size() / 2)},
      {"slot3.header", "timestamp=cut off\n"},
      {"slot1.header", "timestamp=home\nchambers=chamber_town\nchambers=chamber_nowhere\nend\n"},
  };
  for (const auto& [name, data] : damaged) {
    // A fresh copy for each case, so that one damage does not carry over into the next.
    Records local = kHomeGame;
    local[name] = data;
    FolderGame sender(local, folder);
    EXPECT_EQ(sender.Run(kSend), "(-2)") << name;
    EXPECT_EQ(FilesIn(folder), before) << name;
  }
}

TEST(Cloud, ATransferTouchesNothingInTheFolderButTheGamesOwnRecordsAndTheirDrafts) {
  TempFolder home;
  const std::filesystem::path folder = home.Path() / "cloud";
  PutInFolder(kFarGame, folder);
  // The player's, as in a folder given whole: editors' backups, and names close to those of the game's records.
  home.Write("outside", "kept");
  // Near misses of a draft's name: slots outside 1 to 3, a capital letter, a doubled "~", an empty
  // or unknown chamber, an extra ending, and names outside ASCII. A cleanup that went by the
  // closing "~" alone would delete most of them.
  for (const std::string name :
       {"notes.txt~", ".hidden~", "slot1.header.bak", "slot1.header.bak~", "slot4.header~", "slot0.header~",
        "Slot1.header~", "slot1.header~~", "slot1.~", "slot1.chamber_nowhere~", "slot1.chamber_town.old~",
        "~publishing.txt", "черновик.txt~", "セーブ1.header~"}) {
    home.Write("cloud/" + name, "the player's " + name);
  }
  // A name that a draft of the road would have, but as a folder with something in it. The games
  // sent below hold the town and the swamp, so no draft needs this place.
  home.Write("cloud/slot1.chamber_road~/inside~", "in a folder under the name of a draft");
  // Following this link would change the file outside, whose contents are compared at the end.
  std::filesystem::create_symlink(home.Path() / "outside", folder / "link~");
  ASSERT_EQ(mkfifo((folder / "pipe~").c_str(), 0600), 0);
  // The game's own, left over from a send that ended before its publish.
  home.Write("cloud/slot2.chamber_town~", kFarGame.at("slot1.chamber_town"));

  // Leaves out the names a transfer may rewrite. The second header is listed by hand because
  // neither game has one, though a send writes it empty.
  const auto playersOwn = [&] {
    std::map<std::string, std::string> entries = EverythingIn(folder);
    std::erase_if(entries, [](const auto& entry) {
      return kHomeGame.contains(entry.first) || kFarGame.contains(entry.first) || entry.first == "slot2.header";
    });
    return entries;
  };
  std::map<std::string, std::string> before = playersOwn();
  // The stale draft is a record name of the game's, so it is taken out of the expected entries:
  // the send has to remove it. The count of 1 makes sure that it was really there beforehand.
  ASSERT_EQ(before.erase("slot2.chamber_town~"), 1);
  {
    FolderGame sender(kHomeGame, folder);
    EXPECT_EQ(sender.Run(kSend), "");
    EXPECT_EQ(playersOwn(), before);
  }
  FolderGame receiver(kFarGame, folder);
  EXPECT_EQ(receiver.Run(kLoad), "");
  EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kHomeGame));
  EXPECT_EQ(playersOwn(), before);
  EXPECT_EQ(receiver.Run(kSend), "");
  EXPECT_EQ(playersOwn(), before);
  EXPECT_EQ(ContentsOf(home.Path() / "outside"), "kept");
}

/// Whether another game, with a store of its own and the same cloud folder, can write a record there now.
bool AnotherGameCanWrite(Playtest& game, const std::filesystem::path& folder) {
  // Uses the folder directly, beside the running game. The sign-in and the write each add one
  // answer, so a refusal, or an answer that has not come after one step, makes the result false.
  // Discard drops the draft, so the probe itself publishes nothing.
  FolderCloudSaves other(folder, CloudTransfer::IsRecordName);
  std::vector<bool> answers;
  const Ref<Node> asker = Node::Create("Another game");
  other.SignIn({asker, [&answers](bool done) { answers.push_back(done); }});
  other.Write("slot3.header", "", {asker, [&answers](bool done) { answers.push_back(done); }});
  other.Discard();
  game.Step();
  return answers == std::vector{true, true};
}

TEST(Cloud, AGameKeepsAnotherFromTheFolderOnlyWhileItTransfers) {
  TempFolder home;
  const std::filesystem::path folder = home.Path() / "cloud";
  PutInFolder(kFarGame, folder);
  FolderGame game(kHomeGame, folder);
  for (const Transfer transfer : {kLoad, kSend}) {
    std::optional<std::string> outcome;
    std::vector<int> percents;
    Start(transfer, outcome, percents);
    // The first percentage shows that the transfer is under way. Asking sooner could find the
    // folder still free.
    game.game.TimeUntil([&percents] { return !percents.empty(); });
    EXPECT_FALSE(AnotherGameCanWrite(game.game, folder));
    game.game.TimeUntil([&outcome] { return outcome.has_value(); });
    EXPECT_EQ(outcome, "");
    // The folder must be free again as soon as the outcome is known, not just when the game
    // closes.
    EXPECT_TRUE(AnotherGameCanWrite(game.game, folder));
  }
}

// As where the player gives one folder for both: the store's own lock on it must not keep the game's transfers out.
TEST(Cloud, AFolderThatHoldsTheStoreTooTakesTheGamesTransfersAndKeepsOthersOut) {
  TempFolder home;
  PutInFolder(kFarGame, home.Path());
  PlaytestOptions options{.scene = "menu", .dataFolder = home.Path(), .cloudFolder = home.Path()};
  // Both fakes are removed, so the real store and the real cloud folder work in the same place.
  options.services.store.reset();
  options.services.cloud.reset();
  Playtest game(std::move(options));
  ASSERT_TRUE(game.RunUntil([] { return Services::GetCloud().IsSignedIn(); }));

  for (const Transfer transfer : {kLoad, kSend}) {
    std::optional<std::string> outcome;
    std::vector<int> percents;
    Start(transfer, outcome, percents);
    game.TimeUntil([&percents] { return !percents.empty(); });
    EXPECT_FALSE(AnotherGameCanWrite(game, home.Path()));
    game.TimeUntil([&outcome] { return outcome.has_value(); });
    EXPECT_EQ(outcome, "");
  }
  // The load put the far road into the store, and the send that followed must leave it in the
  // folder beside the store's own file.
  EXPECT_EQ(FakePrefs::GetString("slot1.chamber_road"), kFarGame.at("slot1.chamber_road"));
  EXPECT_THAT(FilesIn(home.Path()), testing::IsSupersetOf(kFarGame));
  EXPECT_TRUE(FilesIn(home.Path()).contains(SqliteStore::kFileName));
}

TEST(Cloud, ASendBrokenOffBetweenItsRenamesLeavesHeadersOldAndIsRefusedWhereItsDraftsNeverCame) {
  TempFolder home;
  const std::filesystem::path sending = home.Path() / "cloud";
  PutInFolder(kFarGame, sending);
  {
    FolderGame sender(kHomeGame, sending);
    std::optional<std::string> outcome;
    Start(kSend, outcome, sender.percents);
    // A folder that comes under the swamp's name once its draft is written stops the publish after the town: what a
    // game ended between the two renames leaves.
    sender.game.TimeUntil([&] { return std::filesystem::exists(sending / "slot1.chamber_swamp~"); });
    // A file cannot be renamed onto a folder, so the publish fails here with the town already in
    // place and the header still waiting.
    std::filesystem::create_directories(sending / "slot1.chamber_swamp/in the way");
    sender.game.TimeUntil([&outcome] { return outcome.has_value(); });
    EXPECT_EQ(outcome, "(3)");
  }
  // Chambers go in place before their header, so that no header is seen without them.
  EXPECT_EQ(ContentsOf(sending / "slot1.chamber_town"), kHomeGame.at("slot1.chamber_town"));
  EXPECT_EQ(ContentsOf(sending / "slot1.header"), kFarGame.at("slot1.header"));

  // Another machine has the home town beside the far header and road, and the list of a send that is not whole.
  const std::filesystem::path other = home.Path() / "other";
  // The copy lacks the drafts, so nothing in it can complete the send. Its load must fail and
  // leave the store and the folder alone.
  SynchroniseWithoutDrafts(sending, other);
  {
    const auto before = FilesIn(other);
    FolderGame receiver(kFarGame, other);
    EXPECT_EQ(receiver.Run(kLoad), "(-1)");
    EXPECT_EQ(receiver.Slots(), kFarGame);
    EXPECT_EQ(FilesIn(other), before);
  }

  // A send from there puts a whole game of its own in place of the torn one, which that machine could never finish.
  {
    // Works on a copy of its own, so the torn state in the other two folders stays available for
    // the steps below.
    const std::filesystem::path third = home.Path() / "third";
    SynchroniseWithoutDrafts(sending, third);
    {
      FolderGame resender(kFarGame, third);
      EXPECT_EQ(resender.Run(kSend), "");
    }
    FolderGame receiver(kHomeGame, third);
    EXPECT_EQ(receiver.Run(kLoad), "");
    EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kFarGame));
  }

  // The sending machine, which has the drafts, finishes the send at its next open, and the other then loads it whole.
  std::filesystem::remove_all(sending / "slot1.chamber_swamp");
  {
    // The obstacle has to be gone before this open, or the rename of the swamp would fail once
    // more. The load succeeds only after the remaining drafts have gone in place.
    FolderGame sender(kHomeGame, sending);
    EXPECT_EQ(sender.Run(kLoad), "");
  }
  SynchroniseWithoutDrafts(sending, other);
  FolderGame receiver(kFarGame, other);
  EXPECT_EQ(receiver.Run(kLoad), "");
  EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kHomeGame));
}

TEST(Cloud, ASendEndedMidwayLeavesTheOldGameInTheCloud) {
  // Taken from a real send and not from the constant, because a send also writes the headers of
  // empty slots.
  Records farGameSent;
  {
    CloudGame sender(kFarGame, {});
    ASSERT_EQ(sender.Run(kSend), "");
    farGameSent = sender.cloud.records;
  }
  // Loads into an empty store, so the slots it returns are exactly what the cloud gave.
  const auto loaded = [](const Records& cloud) {
    CloudGame receiver({}, cloud);
    EXPECT_EQ(receiver.Run(kLoad), "");
    return receiver.Slots();
  };

  // Two chambers and three headers, one of them empty.
  constexpr int kRecordsOfTheHomeGame = 5;
  // Six endings, from before the first draft to after the fifth. In the last one the whole home
  // game is written but not published, and the far game must still be the one that loads.
  for (int written = 0; written <= kRecordsOfTheHomeGame; ++written) {
    Records left;
    {
      CloudGame sender(kHomeGame, farGameSent);
      std::optional<std::string> outcome;
      Start(kSend, outcome, sender.percents);
      sender.game.TimeUntil([&] { return std::ssize(sender.cloud.drafts) == written; });
      // The game ends here, and its drafts with it.
      left = sender.cloud.records;
    }
    EXPECT_EQ(loaded(left), kFarGame) << written << " records written";
  }
  // The counterpart of the loop: the same send, left to finish, does replace the game.
  CloudGame sender(kHomeGame, farGameSent);
  ASSERT_EQ(sender.Run(kSend), "");
  EXPECT_EQ(loaded(sender.cloud.records), kHomeGame);
}

TEST(Cloud, RecoveryBringsBackTheWholeGameThatALoadReplaced) {
  Records local = kHomeGame;
  // A backup from an earlier load. Recovery must bring back the swamp that the latest load
  // replaced, not this text.
  local["slot1.chamber_swamp_old"] = "from a load long ago";
  CloudGame receiver(local, kFarGame);
  ASSERT_EQ(receiver.Run(kLoad), "");
  // The far game has no third slot, so the load emptied it. Recovery has to restore this header as
  // well as the chambers.
  EXPECT_EQ(receiver.game.Record("slot3.header"), "");

  CloudTransfer::RecoveryLocalFrom();
  EXPECT_THAT(receiver.Slots(), testing::IsSupersetOf(kHomeGame));
}

TEST(Cloud, RereadingTheSlotsLeavesTheTitleWithItsOneArtwork) {
  CloudGame receiver(kHomeGame, kFarGame);
  // Counts the artwork components under the title, because setting the slots up again could add a
  // second one over the first.
  const auto artworks = [] {
    return std::ssize(Titlescreen::Instance()->GetNode().GetComponentsInChildren<AnimationFramework>());
  };
  const auto before = artworks();
  CloudTransfer::RecoveryLocalFrom();
  receiver.cloud.failRead = {"slot1.chamber_road"};
  EXPECT_EQ(receiver.Run(kLoad), "(-2)");
  receiver.cloud.failRead.clear();
  // Calls the end of a successful load directly, the third way to reread the slots after a
  // recovery and a failed load.
  Titlescreen::Instance()->slotsScreenInstance->FinishLoadFromCloudWith(true, "");
  EXPECT_EQ(artworks(), before);
}

TEST(Cloud, TheNewerTimeStampWinsAConflict) {
  using CloudTransfer::Conflict;
  constexpr auto resolve = CloudTransfer::UniversaliOSResolveConflictInHeader;
  // The stamps are one second apart, the smallest step they can show. The local header is the
  // first argument, so (earlier, later) takes the cloud's, while a cloud header that cannot be
  // read never beats a readable local one.
  const std::string earlier = "timestamp=2031-04-05T06:07:08Z\nend\n";
  const std::string later = "timestamp=2031-04-05T06:07:09Z\nend\n";
  EXPECT_EQ(resolve(earlier, later), Conflict::TakeCloud);
  EXPECT_EQ(resolve(later, earlier), Conflict::KeepLocal);
  EXPECT_EQ(resolve(earlier, "garbage"), Conflict::KeepLocal);
  EXPECT_EQ(resolve("", ""), Conflict::BothUnwritten);
}

TEST(Connection, OnlyANetworkErrorAsksTheSecondHostAndTheFirstSuccessSignsIn) {
  PlaytestOptions options{.scene = "menu"};
  FakeProbe& probe = *options.services.probe;
  // A 404 is still an answer from the host, so it counts as no connection but gives no reason to
  // ask the other host.
  probe.firstStatus = 404;
  Playtest game(options);
  game.Run(3s);
  EXPECT_THAT(probe.asked, ElementsAre(ProbeHost::First));
  EXPECT_FALSE(InternetManager::Instance()->internetConnection);

  probe.firstStatus = ProbeResult::kNoAnswer;
  game.Run(40s);
  // The list grows over the whole test: one question from the first try, then two from the second,
  // where the first host stays silent. The long run also shows that asking stops after the
  // success.
  EXPECT_THAT(probe.asked, ElementsAre(ProbeHost::First, ProbeHost::First, ProbeHost::Fallback));
  EXPECT_TRUE(InternetManager::Instance()->internetConnection);
  EXPECT_EQ(game.Fakes().cloud->signIns, 1);
}

TEST(Connection, ThePopupClosesByItsButtonOnTheTitleAndInPlay) {
  {
    Playtest game({.scene = "menu"});
    game.Run(2s);
    const Ref<InternetManager> internet = InternetManager::Instance();
    const Ref<Node> popup = Titlescreen::Instance()->popupInternetObject;
    internet->StartNoInternetConnectionPopup();
    game.Run(0.5s);
    ASSERT_TRUE(popup->IsActiveInHierarchy());
    game.Tap(popup->GetComponentInChildren<MenuButton_RetryInternet>());
    EXPECT_TRUE(game.RunUntil([popup] { return !popup->IsActiveSelf(); }, 1s));
    EXPECT_FALSE(internet->IsShowNoInternetConnectionPopupInProgress());
  }
  // In play the same request appears in the game's own popup with its accept button, and closing
  // it must give control back to the player.
  Playtest game({.chamber = "arena"});
  const Ref<InternetManager> internet = InternetManager::Instance();
  internet->StartNoInternetConnectionPopup();
  game.Run(0.5s);
  ASSERT_TRUE(IngamePopup::Instance()->IsVisible());
  game.Tap(IngamePopup::Instance()->acceptButton);
  EXPECT_TRUE(game.RunUntil([internet] { return !internet->IsShowNoInternetConnectionPopupInProgress(); }, 1s));
  EXPECT_TRUE(game.RunUntilPlayable());
}

}  // namespace
}  // namespace grubbin
