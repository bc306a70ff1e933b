/*
 * Runs the folder-backed cloud saves against a real temporary folder, one asynchronous step at a
 * time. `Await` turns each completion into a plain return value by stepping the engine one frame,
 * and the short helpers around it name the step. `Write` makes a draft beside the record, its name
 * ending in `~`, and `Publish` puts the drafts in place, with the list `~publishing` telling of a
 * publish under way. Tests plant or remove files between steps to imitate a game that ended early,
 * another machine or a second game, then check both the answers and the files left behind.
 */
#include "engine/services/folder_cloud_saves.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include "engine/scene/node.h"
#include "engine/services/file_descriptor.h"
#include "support/files.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

class FolderCloudSavesTest : public testing::Test {
 protected:
  /// Starts one step and gives its answer, which must come on the next frame and no sooner.
  template <class Answer>
  Answer Await(const std::function<void(Completion<Answer>)>& start) {
    // The callback keeps a reference to this local, so the answer has to come before the function
    // returns. When none came, `at(0)` below throws and the test fails instead of going on with a
    // made-up answer.
    std::vector<Answer> answers;
    start({Node::Create("Asker"), [&](Answer answer) { answers.push_back(answer); }});
    // Catches an answer given inside the call itself, before any frame has passed.
    EXPECT_TRUE(answers.empty());
    engine.Step();
    return answers.at(0);
  }

  // Binding the object and the arguments leaves only the completion open, which is the
  // one-argument callable that `Await` takes.
  bool SignIn(CloudSaves& to) { return Await<bool>(std::bind_front(&CloudSaves::SignIn, &to)); }
  // A null `in` means the fixture's own `cloud`, looked up at each call, so after `Restart` the
  // new object is used.
  bool Open(std::string name, CloudSaves* in = nullptr) {
    return Await<bool>(std::bind_front(&CloudSaves::Open, in ? in : cloud.get(), name, CloudAccess::Read));
  }
  bool Delete(std::string name) { return Await<bool>(std::bind_front(&CloudSaves::Delete, cloud.get(), name)); }
  bool Write(std::string name, std::string data, CloudSaves* to = nullptr) {
    return Await<bool>(std::bind_front(&CloudSaves::Write, to ? to : cloud.get(), name, data));
  }
  bool Publish(CloudSaves* to = nullptr) {
    return Await<bool>(std::bind_front(&CloudSaves::Publish, to ? to : cloud.get()));
  }
  // A refused write ends the send here, with no publish of whatever drafts there are.
  bool Send(std::string name, std::string data) { return Write(std::move(name), std::move(data)) && Publish(); }
  std::optional<std::string> Read(std::string name, CloudSaves* from = nullptr) {
    return Await<std::optional<std::string>>(std::bind_front(&CloudSaves::Read, from ? from : cloud.get(), name));
  }

  /// As the next start of the game finds the folder.
  void Restart() {
    // The new object is built before the assignment destroys the old one, and it finds the drafts
    // and the list just as they lie in the folder.
    cloud = Cloud(folder);
    ASSERT_TRUE(SignIn(*cloud));
  }
  /// As the game makes it, for records named as this test's, on a file system that fails to sync a folder with
  /// `syncError` when it is set.
  std::unique_ptr<FolderCloudSaves> Cloud(const fs::path& in) {
    // The last callable stands in for `fsync` and reads `syncError` at each call, so a test can
    // switch the failure on and off while the object lives. The comma expression sets `errno` and
    // then gives -1, just as a failing `fsync` would.
    return std::make_unique<FolderCloudSaves>(
        in, [](std::string_view name) { return name.starts_with("slot1."); }, fs::path(),
        [this](int descriptor) { return syncError == 0 ? fsync(descriptor) : (errno = syncError, -1); });
  }
  // A directory is listed in no fixed order, so callers compare the names unordered. Drafts and
  // the list show up here too, which is how tests notice leftovers.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
  }

  TestEngine engine;
  int syncError = 0;
  TempFolder home;
  fs::path folder = home.Path() / "cloud";
  // Must stay below `home` and `folder`: members are initialised in the order of their
  // declaration, and this one uses the path. It is also destroyed before the temporary folder is.
  std::unique_ptr<FolderCloudSaves> cloud = Cloud(folder);
};

TEST_F(FolderCloudSavesTest, NeedsAFolderToSignInAndASignInToWork) {
  // An empty path, and one whose parent is absent. The fixture's own folder lacks only its last
  // part, and there sign-in succeeds.
  for (const fs::path& unusable : {fs::path(), home.Path() / "unmounted/cloud"}) {
    FolderCloudSaves other(unusable);
    EXPECT_FALSE(SignIn(other));
    EXPECT_FALSE(other.IsSignedIn());
    EXPECT_EQ(other.UserName(), "");
  }
  // The record is on disk before the sign-in, so the refusal below cannot be put down to a missing
  // file.
  home.Write("cloud/slot1.header", "t");
  EXPECT_FALSE(Open("slot1.header"));
  EXPECT_TRUE(SignIn(*cloud));
  EXPECT_NE(cloud->UserName(), "");
  EXPECT_EQ(Read("slot1.header"), "t");
}

TEST_F(FolderCloudSavesTest, KeepsOneFileForEachRecordAndReadsAnAbsentOneAsEmpty) {
  ASSERT_TRUE(SignIn(*cloud));
  EXPECT_TRUE(Open("slot1.chamber_A"));
  // An empty string is a good answer that says "no such record"; a failure would be
  // `std::nullopt`.
  EXPECT_EQ(Read("slot1.chamber_A"), "");
  // Each text is shorter than the one before, so a tail left over from the longer one would show.
  // The last one checks that an empty record can be sent too.
  for (const char* data : {"a long first text\n", "short", ""}) {
    EXPECT_TRUE(Send("slot1.chamber_A", data));
    EXPECT_EQ(Read("slot1.chamber_A"), data);
  }
  EXPECT_TRUE(Delete("slot1.chamber_A"));
  // Neither a draft nor a list may remain, besides the record itself being gone.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FolderCloudSavesTest, RefusesNamesThatAreNoPlainFileNames) {
  // Lies where "../secret" leads from the cloud folder, so a read that followed that name would
  // find a file.
  home.Write("secret", "x");
  ASSERT_TRUE(SignIn(*cloud));
  // "a~" is among them because it is the name that the draft of "a" would have.
  for (const char* name : {"", ".", "..", "../secret", "/tmp/x", "a b", "a-b", "a~", "żuk"}) {
    // All four calls run as long as each refuses, and the first one to accept fails the check.
    // `Read` counts as accepting even with an empty text, since only `std::nullopt` converts to
    // false.
    EXPECT_FALSE(Open(name) || Read(name) || Write(name, "y") || Delete(name)) << name;
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FolderCloudSavesTest, AFailureIsNeverTakenForAnEmptyRecord) {
  ASSERT_TRUE(SignIn(*cloud));
  ASSERT_TRUE(Send("kept", "old"));
  // A directory under the draft's name makes the draft impossible to write, while the record in
  // place stays readable.
  fs::create_directory(folder / "kept~");
  EXPECT_FALSE(Write("kept", "new"));
  EXPECT_EQ(Read("kept"), "old");

  fs::create_directory(folder / "unreadable");
  EXPECT_EQ(Read("unreadable"), std::nullopt);
  // With the whole folder gone the same kind of read must fail. Answering "" would make a lost
  // folder look like a player without saved games.
  fs::remove_all(folder);
  EXPECT_EQ(Read("kept"), std::nullopt);
}

TEST_F(FolderCloudSavesTest, ADraftIsReadOnlyOnceItIsPublishedAndALaterSendClearsThoseOfAnEndedOne) {
  ASSERT_TRUE(SignIn(*cloud));
  ASSERT_TRUE(Write("slot1.a", "old a") && Write("slot1.header", "old") && Publish());
  // No publish follows, so these two remain drafts, and the old texts must still be read.
  ASSERT_TRUE(Write("slot1.a", "new a") && Write("slot1.header", "new"));
  EXPECT_EQ(Read("slot1.a"), "old a");

  Restart();
  EXPECT_EQ(Read("slot1.a"), "old a");
  EXPECT_EQ(Read("slot1.header"), "old");
  // Sends a record of another name, so the drafts of "slot1." are not simply overwritten by new
  // ones; the file list below shows that they were cleared.
  EXPECT_TRUE(Send("slot2.header", "t"));
  EXPECT_THAT(Files(), testing::UnorderedElementsAre("slot1.a", "slot1.header", "slot2.header"));
}

TEST_F(FolderCloudSavesTest, APublishBrokenOffIsFinishedWhereItsDraftsAreAndRefusedWhereTheyNeverCame) {
  ASSERT_TRUE(SignIn(*cloud));
  ASSERT_TRUE(Write("slot1.a", "old a") && Write("slot1.header", "old") && Publish());
  // The drafts have to be written before the directory below blocks "slot1.b". With such a
  // directory there first, a send fails with nothing in place, which a later test checks.
  ASSERT_TRUE(Write("slot1.a", "new a") && Write("slot1.b", "new b") && Write("slot1.header", "new"));
  // The first record goes in place and the second cannot: what a game ended between the two renames leaves.
  fs::create_directories(folder / "slot1.b/in the way");
  EXPECT_FALSE(Publish());
  // The file "slot1.a" is whole and new by now, yet it belongs with a header that is still old, so
  // reading it is refused.
  EXPECT_EQ(Read("slot1.a"), std::nullopt);

  // Another machine, which has the new "a" beside the old header, and a list of records of which one never came.
  const fs::path otherFolder = home.Path() / "other";
  SynchroniseWithoutDrafts(folder, otherFolder);
  // Compared again after the refusals: a machine that cannot finish the publish must change
  // nothing, or it could spoil the files for the one that can.
  const auto before = FilesIn(otherFolder);
  FolderCloudSaves other(otherFolder);
  ASSERT_TRUE(SignIn(other));
  for (const char* name : {"slot1.a", "slot1.b", "slot1.header"}) {
    EXPECT_FALSE(Open(name, &other)) << name;
    EXPECT_EQ(Read(name, &other), std::nullopt) << name;
  }
  EXPECT_EQ(FilesIn(otherFolder), before);

  // A send from there puts a whole game of its own in place of the torn one.
  const fs::path thirdFolder = home.Path() / "third";
  SynchroniseWithoutDrafts(folder, thirdFolder);
  FolderCloudSaves third(thirdFolder);
  ASSERT_TRUE(SignIn(third));
  // This send has no "slot1.b", though the unfinished publish had one. It still succeeds, and the
  // old list must be gone afterwards.
  EXPECT_TRUE(Write("slot1.a", "third a", &third) && Write("slot1.header", "third", &third) && Publish(&third));
  EXPECT_EQ(Read("slot1.header", &third), "third");
  EXPECT_EQ(Read("slot1.a", &third), "third a");
  EXPECT_FALSE(fs::exists(thirdFolder / "~publishing"));

  // The sending machine finishes at its next start, and the other is whole once that reaches it.
  fs::remove_all(folder / "slot1.b");
  // The obstacle is gone and the drafts are still on this machine, so the rest of the list can go
  // in place.
  Restart();
  EXPECT_EQ(Read("slot1.header"), "new");
  EXPECT_THAT(Files(), testing::UnorderedElementsAre("slot1.a", "slot1.b", "slot1.header"));
  SynchroniseWithoutDrafts(folder, otherFolder);
  // `other` is the same object that refused these names above, so it has to judge the folder
  // afresh at each read.
  for (const char* name : {"slot1.a", "slot1.b", "slot1.header"}) EXPECT_EQ(Read(name, &other), Read(name)) << name;
}

TEST_F(FolderCloudSavesTest, AListOfNamesAloneIsFinishedAsFarAsItsDraftsGoAndADamagedOneIsLeftAlone) {
  ASSERT_TRUE(SignIn(*cloud));
  // Here "slot1.a" is already in place without a draft, and only the header's draft still waits,
  // so finishing means one more rename.
  home.Write("cloud/slot1.a", "new a");
  home.Write("cloud/slot1.header~", "new");
  home.Write("cloud/~publishing", "slot1.a\nslot1.header\n");
  EXPECT_EQ(Read("slot1.header"), "new");
  EXPECT_THAT(Files(), testing::UnorderedElementsAre("slot1.a", "slot1.header"));

  home.Write("cloud/slot1.header~", "newer");
  // Wrong in turn by a size without a digest, a size that is no number and a name that is no plain
  // file name.
  for (const char* list : {"slot1.header 5\n", "slot1.header five 3\n", "../slot1.header\n"}) {
    home.Write("cloud/~publishing", list);
    // Taken after the list was written, so the damaged list and the waiting draft must both
    // survive the refused read.
    const auto before = FilesIn(folder);
    EXPECT_EQ(Read("slot1.a"), std::nullopt) << list;
    EXPECT_EQ(FilesIn(folder), before) << list;
  }
}

TEST_F(FolderCloudSavesTest, OnlyPlainFilesAreReadOrWrittenAndNoneLargerThanASavedGameIsRead) {
  home.Write("secret", "kept");
  ASSERT_TRUE(SignIn(*cloud));
  fs::create_symlink(home.Path() / "secret", folder / "link");
  // Opening a pipe for reading normally waits until somebody writes, so a careless read would hang
  // here rather than fail.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const char* name : {"link", "pipe"}) EXPECT_EQ(Read(name), std::nullopt) << name;

  // Refused by its size alone: reading a file of gigabytes would hold the frame for seconds and fill the memory.
  for (const std::uintmax_t size : {CloudSaves::kLargestData, CloudSaves::kLargestData + 1}) {
    // Starts from an empty file and grows it without writing its contents, so the large size costs
    // little time.
    home.Write("cloud/large", "");
    fs::resize_file(folder / "large", size);
    // Non-blocking, so that the read of events returns at once with an error when the file was not
    // touched.
    const FileDescriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    ASSERT_GE(inotify_add_watch(watch.Get(), (folder / "large").c_str(), IN_ACCESS), 0);
    const bool taken = size == CloudSaves::kLargestData;
    EXPECT_EQ(Read("large").has_value(), taken) << size;
    // Room for one event with the longest possible name; reading into a smaller buffer could fail
    // and look like "no event".
    alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
    EXPECT_EQ(read(watch.Get(), events, sizeof events) > 0, taken) << "whether " << size << " bytes were read";
  }
  EXPECT_FALSE(Write("large", std::string(CloudSaves::kLargestData + 1, 'x')));

  // The draft's name is a link to "secret". Writing through it would change that file, so its
  // contents are checked at the end.
  fs::create_symlink(home.Path() / "secret", folder / "slot1.a~");
  EXPECT_TRUE(Send("slot1.a", "new"));
  EXPECT_EQ(Read("slot1.a"), "new");
  EXPECT_EQ(ContentsOf(home.Path() / "secret"), "kept");
}

TEST_F(FolderCloudSavesTest, ASendThatFailsBeforeAnyRecordWentInPlaceLeavesTheFolderAsItWas) {
  // Builds one line of the list: name, size and digest, parted by spaces. The torn case needs true
  // fingerprints, so that the new "slot1.a" matches its line and the old header does not.
  const auto listLine = [](std::string_view name, std::string_view data) {
    const auto fingerprint = FolderCloudSaves::Fingerprint::Of(data);
    return fmt::format("{} {} {}\n", name, fingerprint.size, fingerprint.digest);
  };
  struct Before {
    const char* what;
    std::map<std::string, std::string> files;
    /// What the header reads as.
    std::optional<std::string> header;
  };
  const Before befores[] = {
      {"the last send whole", {{"slot1.a", "old a"}, {"slot1.header", "old"}}, "old"},
      // As another machine sees one that was ended between its two renames: the new "a" came, the new header never.
      {"a torn publish",
       {{"slot1.a", "torn a"},
        {"slot1.header", "old"},
        {"~publishing", listLine("slot1.a", "torn a") + listLine("slot1.header", "torn")}},
       std::nullopt},
  };
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"a folder that fails to sync", [&] { syncError = EIO; }},
      {"a first record that cannot go in place", [&] { fs::create_directories(folder / "slot1.b/in the way"); }},
      // Its rename would fail after the first had gone in place.
      {"a later record that cannot go in place", [&] { fs::create_directories(folder / "slot1.c/in the way"); }},
  };
  for (const auto& [what, files, header] : befores) {
    for (const auto& [failure, fail] : failures) {
      fs::remove_all(folder);
      for (const auto& [name, data] : files) home.Write("cloud/" + name, data);
      // Comes before `fail()`, so the sign-in still meets a working folder and only the send meets
      // the failure.
      Restart();
      fail();
      // Includes the obstacles just made, since they too must still be there afterwards.
      const auto before = EverythingIn(folder);
      // "slot1.b" is written first and "slot1.c" second, which makes them the first and the later
      // record of the failure table. Which of the steps fails is left open; one of them must.
      EXPECT_FALSE(Write("slot1.b", "new b") && Write("slot1.c", "new c") && Write("slot1.a", "new a") &&
                   Write("slot1.header", "new") && Publish());
      cloud->Discard();
      EXPECT_EQ(EverythingIn(folder), before) << what << ", " << failure;

      // Neither starting state has "slot1.b" or "slot1.c", so this removes nothing but the
      // obstacles. The header must then read as it did before the send: "old", or still refused
      // for the torn publish.
      syncError = 0;
      for (const char* name : {"slot1.b", "slot1.c"}) fs::remove_all(folder / name);
      Restart();
      EXPECT_EQ(Read("slot1.header"), header) << what << ", " << failure;
    }
  }
}

TEST_F(FolderCloudSavesTest, AFolderThatCannotSyncItselfSendsAsUsual) {
  // `fsync` gives EINVAL for a descriptor that cannot be synced at all. That must not stop a send,
  // whereas the EIO of the test above must.
  syncError = EINVAL;
  Restart();
  for (const char* data : {"first", "second"}) {
    EXPECT_TRUE(Write("slot1.a", data) && Write("slot1.header", data) && Publish());
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("slot1.a", "slot1.header"));
    Restart();
    EXPECT_EQ(Read("slot1.header"), data);
  }
}

TEST_F(FolderCloudSavesTest, TwoGamesTransferringAtOnceNeitherMixNorAreToldWrong) {
  /// One game's transfer, a step at a time: a send of a game of its own, or a load. It ends after its last step or
  /// its first failure, as the game's does.
  struct Game {
    /// None for a load.
    std::string sends;
    std::unique_ptr<FolderCloudSaves> cloud;
    int steps = 0;
    bool ended = false;
    bool refused = false;
    std::vector<std::string> loaded;
  };
  // Takes the game's next step and tells whether it succeeded. A load reads the header, then
  // "slot1.a"; a send writes "slot1.a", then the header, then publishes.
  const auto takeStep = [&](Game& game) {
    FolderCloudSaves* in = game.cloud.get();
    if (game.sends.empty()) {
      const std::optional<std::string> read = Read(game.steps == 0 ? "slot1.header" : "slot1.a", in);
      if (read) game.loaded.push_back(*read);
      return read.has_value();
    }
    if (game.steps == 0) return Write("slot1.a", "a of " + game.sends, in);
    if (game.steps == 1) return Write("slot1.header", game.sends, in);
    return Publish(in);
  };

  for (const std::string second : {"B", ""}) {
    // Every order of the two games' steps.
    std::string order = second.empty() ? "AAALL" : "AAABBB";
    do {
      fs::remove_all(folder);
      home.Write("cloud/slot1.a", "a of 0");
      home.Write("cloud/slot1.header", "0");
      std::string published = "0";
      Game games[] = {{.sends = "A", .cloud = Cloud(folder)}, {.sends = second, .cloud = Cloud(folder)}};
      for (Game& game : games) ASSERT_TRUE(SignIn(*game.cloud));

      for (const char turn : order) {
        Game& game = games[turn == 'A' ? 0 : 1];
        const Game& other = games[turn == 'A' ? 1 : 0];
        // The turns left to a game that has ended pass without effect. In "LAAAL" the load reads
        // "0", A is refused at its first step and its other two turns are skipped, then the load
        // reads "a of 0", and "0" stays published.
        if (game.ended) continue;
        // Only a game that finds the other in the middle of a transfer is refused, and then at once.
        const bool busy = game.steps == 0 && other.steps > 0 && !other.ended;
        const bool done = takeStep(game);
        EXPECT_EQ(done, !busy) << order << ": step " << game.steps << " of " << turn;
        // A refused step is not counted, because `||` stops before the increment.
        game.ended = !done || ++game.steps == (game.sends.empty() ? 2 : 3);
        // Done after a success as well as after a refusal: from here on the other game is expected
        // to find the folder free.
        if (game.ended) game.cloud->Discard();
        if (done && game.ended && !game.sends.empty()) published = game.sends;
      }
      for (const Game& game : games) {
        // A load that got both records must have got them from one game, such as "A" with "a of
        // A".
        if (game.loaded.size() == 2) EXPECT_EQ(game.loaded[1], "a of " + game.loaded[0]) << order;
      }
      Restart();
      EXPECT_EQ(Read("slot1.header"), published) << order;
      EXPECT_EQ(Read("slot1.a"), "a of " + published) << order;
    } while (std::ranges::next_permutation(order).found);
  }
}

}  // namespace
}  // namespace grubbin
