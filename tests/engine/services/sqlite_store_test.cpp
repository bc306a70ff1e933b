/*
 * Puts the SQLite-backed store through what can happen to a player's files: a kill in mid-commit,
 * a full disk, damage, a second copy of the game, links and missing rights. `CommitSave` writes a
 * numbered save of many records in one commit, and `WholeSaveIn` reopens the folder and checks
 * that every record belongs to the same number, so a mixture of two saves is noticed. Since one
 * folder admits one open store at a time, the tests close theirs before they call `WholeSaveIn`.
 */
#include "engine/services/sqlite_store.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/services/services.h"
#include "support/files.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The superuser is refused nothing, so it becomes somebody else for as long as this lives.
class OrdinaryUser {
 public:
  // The saved user id stays 0, which is what lets the destructor become the superuser again. For
  // anybody else nothing is changed.
  OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || setresuid(kNobody, kNobody, 0) == 0); }
  ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || setresuid(0, 0, 0) == 0); }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_ = getuid() == 0;
};

constexpr int kRecordsInASave = 12;

// Letter and length both follow from the number, so neighbouring saves differ in each: save 6 has
// 38,000 times 'g', save 7 has 20,000 times 'h'.
std::string RecordOfSave(int save) { return std::string(20'000 + save % 7 * 3'000, 'a' + save % 26); }

bool CommitSave(KeyValueStore& store, int save) {
  store.Set("save", std::to_string(save));
  for (int i = 0; i < kRecordsInASave; ++i) store.Set(std::to_string(i), RecordOfSave(save));
  return store.Commit();
}

/// The number of the save in the store, once every record has been seen to belong to it.
int WholeSaveIn(const fs::path& folder) {
  // Fails if another store still has this folder open.
  const SqliteStore store(folder);
  EXPECT_FALSE(store.SetAsideFile());
  const int save = std::stoi(store.Get("save").value());
  // Compared with `EXPECT_TRUE`, as `EXPECT_EQ` would print tens of thousands of letters on a
  // failure.
  for (int i = 0; i < kRecordsInASave; ++i) EXPECT_TRUE(store.Get(std::to_string(i)) == RecordOfSave(save));
  return save;
}

/// A store that reads well but keeps every write of a key as a row of its own: its `index` leaves keys free to repeat.
std::string KeylessStore(const TempFolder& folder, std::string_view index = "") {
  const fs::path file = folder.Path() / "keyless.db";
  // A second call for the same folder would otherwise find the table already there.
  fs::remove(file);
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  const std::string sql =
      fmt::format("CREATE TABLE records(key TEXT, value TEXT); {}; INSERT INTO records VALUES('save', '0')", index);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
  return ContentsOf(file);
}

TEST(SqliteStore, OnlyCommittedChangesOutliveIt) {
  const TempFolder home;
  const fs::path folder = home.Path() / "not/yet/there";
  // The length is given because the text has a zero byte inside, where a plain C string would end.
  const std::string awkward("a\0'\xff\n", 5);
  {
    SqliteStore store(folder);
    store.Set("awkward", awkward);
    store.Set("empty", "");
    store.Set("deleted", "x");
    ASSERT_TRUE(store.Commit());
    store.Delete("deleted");
    ASSERT_TRUE(store.Commit());
    // Both this and the next change stay uncommitted: `Keys()` shows them at once, but the
    // reopened store must not.
    store.DeleteAll();
    store.Set("late", "x");
    EXPECT_THAT(store.Keys(), ElementsAre("late"));
  }
  const SqliteStore store(folder);
  EXPECT_THAT(store.Keys(), ElementsAre("awkward", "empty"));
  EXPECT_EQ(store.Get("awkward"), awkward);
  EXPECT_EQ(store.Get("empty"), "");
}

TEST(SqliteStore, AKillDuringCommitsLeavesOneWholeSave) {
  const TempFolder folder;
  {
    SqliteStore store(folder.Path());
    ASSERT_TRUE(CommitSave(store, 0));
  }
  std::mt19937 random(1);
  for (int round = 0; round < 40; ++round) {
    // The store opened in here is closed again before the fork; an open SQLite connection must not
    // be carried into a child process.
    const int before = WholeSaveIn(folder.Path());
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const FileDescriptor fromChild(ends[0]);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqliteStore store(folder.Path());
      // Writes one mark after each successful commit, so the parent can count the saves that were
      // confirmed.
      for (int save = before + 1; CommitSave(store, save) && write(ends[1], "!", 1) == 1;) ++save;
      // Leaves without running destructors or the rest of the test in the child.
      _exit(1);
    }
    // While the parent held this end open, its reading loop below would never see the end of the
    // pipe.
    close(ends[1]);

    char mark = 0;
    // Waits for the first commit, so that the kill falls among the later ones, up to 8 ms on.
    ASSERT_EQ(read(fromChild.Get(), &mark, 1), 1);
    usleep(random() % 8'000);
    kill(child, SIGKILL);
    // The child has to be gone, and its hold on the files with it, before the store is opened
    // again.
    waitpid(child, nullptr, 0);

    int confirmed = before + 1;
    while (read(fromChild.Get(), &mark, 1) == 1) ++confirmed;
    // The kill may fall between a commit and its mark. With `before` at 0 and three marks read,
    // `confirmed` is 3, and the store may hold save 3 or an unmarked save 4.
    EXPECT_THAT(WholeSaveIn(folder.Path()), testing::AnyOf(confirmed, confirmed + 1));
  }
}

TEST(SqliteStore, AFullDiskFailsTheCommitAndTheNextOneMakesUpForIt) {
  const TempFolder folder;
  const TempFolder snapshot;
  {
    SqliteStore store(folder.Path());
    ASSERT_TRUE(CommitSave(store, 0));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Leaves 30,000 bytes for growth, while save 6 needs 12 times 38,000 bytes where save 0 needed
    // 12 times 20,000.
    const rlimit full{fs::file_size(folder.Path() / SqliteStore::kFileName) + 30'000, usual.rlim_max};
    // By default this signal would end the process at the limit; ignored, it lets the write fail
    // with an error as on a full disk.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool committed = CommitSave(store, 6);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(committed);
    // Copies the files as the failed commit left them. They must still open as save 0, as if the
    // game had ended here.
    fs::copy(folder.Path(), snapshot.Path());
    // Nothing is set again, so the store must have kept the changes of the failed commit.
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(WholeSaveIn(snapshot.Path()), 0);
  EXPECT_EQ(WholeSaveIn(folder.Path()), 6);
}

TEST(SqliteStore, EachDamagedFileIsKeptUnderItsOwnNameThatTheStoreTells) {
  const TempFolder folder;
  {
    SqliteStore store(folder.Path());
    ASSERT_TRUE(CommitSave(store, 0));
  }
  const std::string good = ContentsOf(folder.Path() / SqliteStore::kFileName);
  // No database at all, one cut in half, one with 8,192 bytes overwritten behind an intact
  // beginning, and two that SQLite reads without complaint but whose keys can repeat. The index of
  // the last is unique only for rows with the key 'none', so it protects no others.
  const std::string damages[] = {
      "This is a shopping list, and no database at all.",
      good.substr(0, good.size() / 2),
      std::string(good).replace(4096, 8192, 8192, '\x7f'),
      KeylessStore(folder),
      KeylessStore(folder, "CREATE UNIQUE INDEX some_keys ON records(key) WHERE key = 'none'"),
  };
  const auto keptAs = [&](int index) { return folder.Path() / fmt::format("saves-damaged-{}.db", index + 1); };

  for (int i = 0; i < std::ssize(damages); ++i) {
    // Replaces the good store that the round before left, while the files set aside stay. So the
    // third round must pick `saves-damaged-3.db`.
    folder.Write(SqliteStore::kFileName, damages[i]);
    const Services services({.dataFolder = folder.Path()});
    EXPECT_EQ(Services::GetStore().SetAsideFile(), keptAs(i));
    EXPECT_TRUE(Services::GetStore().Keys().empty());
    EXPECT_TRUE(CommitSave(Services::GetStore(), i));
  }
  // Looked at after all rounds, so that a later file replacing an earlier one would be noticed.
  for (int i = 0; i < std::ssize(damages); ++i) EXPECT_TRUE(ContentsOf(keptAs(i)) == damages[i]) << i;

  const Services services({.dataFolder = folder.Path()});
  EXPECT_EQ(Services::GetStore().SetAsideFile(), std::nullopt);
  // Five damaged files make the last save number 4.
  EXPECT_EQ(Services::GetStore().Get("save"), std::to_string(std::size(damages) - 1));
}

TEST(SqliteStore, ASecondCopyIsRefusedAndTheFirstPlaysOn) {
  const TempFolder folder;
  {
    SqliteStore first(folder.Path());
    EXPECT_THAT([&] { SqliteStore second(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    EXPECT_TRUE(CommitSave(first, 3));
  }
  EXPECT_EQ(WholeSaveIn(folder.Path()), 3);
}

/// A folder whose store is a link to `target`.
void LinkIn(const fs::path& home, const char* folder, const fs::path& target) {
  // A relative target is resolved from the folder that holds the link, not from `home`.
  fs::create_directory(home / folder);
  fs::create_symlink(target, home / folder / SqliteStore::kFileName);
}

// Each case gives the folder "b" a way to the file in "a", as a player's own links might.
TEST(SqliteStore, ASecondCopyIsRefusedWhereverItReachesTheFileFrom) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& home)> link;
  };
  const Case cases[] = {
      {"the file", [](const fs::path& home) { LinkIn(home, "b", "../a/saves.db"); }},
      {"the file before it is there", [](const fs::path& home) { LinkIn(home, "b", home / "a/saves.db"); }},
      {"the folder", [](const fs::path& home) { fs::create_directory_symlink("a", home / "b"); }},
      {"a link to a link, through a linked folder",
       [](const fs::path& home) {
         fs::create_directory_symlink("a", home / "c");
         // The way goes from "b/saves.db" through "c", which is "a", to "a/other.db" and on to
         // "a/saves.db".
         LinkIn(home, "b", "../c/other.db");
         fs::create_symlink("saves.db", home / "a/other.db");
       }},
  };
  for (const auto& [name, link] : cases) {
    // Either side may come first: the store opened through the link must also keep out the one
    // that is opened directly.
    for (const auto& [first, second] : {std::pair{"a", "b"}, std::pair{"b", "a"}}) {
      const TempFolder home;
      fs::create_directory(home.Path() / "a");
      link(home.Path());
      {
        SqliteStore running(home.Path() / first);
        EXPECT_THAT([&] { SqliteStore store(home.Path() / second); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("the game is already running with them")))
            << name << ", " << first << " first";
        EXPECT_TRUE(CommitSave(running, 3));
      }
      EXPECT_EQ(WholeSaveIn(home.Path() / "a"), 3) << name;
      // The store must be the file itself, with no link put in its place.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(home.Path() / "a/saves.db"))) << name;
    }
  }
}

// The player's link is theirs: it is left as it is, and leads to the new store.
TEST(SqliteStore, ADamagedFileReachedThroughALinkIsSetAsideBesideIt) {
  const TempFolder home;
  home.Write("a/saves.db", "This is a shopping list.");
  fs::create_directory(home.Path() / "b");
  fs::create_symlink("../a/saves.db", home.Path() / "b/saves.db");
  {
    SqliteStore store(home.Path() / "b");
    // The path told is the resolved one, next to the real file in "a" and not next to the link in
    // "b".
    EXPECT_EQ(store.SetAsideFile(), fs::canonical(home.Path() / "a") / "saves-damaged-1.db");
    EXPECT_TRUE(CommitSave(store, 4));
  }
  EXPECT_EQ(ContentsOf(home.Path() / "a/saves-damaged-1.db"), "This is a shopping list.");
  EXPECT_EQ(fs::read_symlink(home.Path() / "b/saves.db"), "../a/saves.db");
  // The link is the only entry, so nothing was created beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.Path() / "b"), fs::directory_iterator()), 1);
  EXPECT_EQ(WholeSaveIn(home.Path() / "a"), 4);
}

TEST(SqliteStore, AnUnusableFolderGivesOneLineAndChangesNothing) {
  const TempFolder home;
  home.Write("file", "");
  // Both get a good save first, which shows at the end that the refused openings did no harm.
  for (const char* name : {"folder", "database"}) {
    SqliteStore store(home.Path() / name);
    ASSERT_TRUE(CommitSave(store, 5));
  }
  const fs::perms readOnly =
      fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  // The user that `OrdinaryUser` turns into must be able to get this far, or each case would fail
  // for the wrong reason.
  fs::permissions(home.Path(), fs::perms::all);
  fs::permissions(home.Path() / "folder", readOnly);
  fs::permissions(home.Path() / "database", fs::perms::all);
  fs::permissions(home.Path() / "database" / SqliteStore::kFileName, readOnly);
  // This link leads to itself, and the next one into a folder that does not exist.
  LinkIn(home.Path(), "loop", SqliteStore::kFileName);
  LinkIn(home.Path(), "nowhere", "../none/saves.db");

  for (const char* name : {"file/below", "folder", "database", "loop", "nowhere"}) {
    // Made anew in each round, so the superuser's rights are back before the permissions are
    // restored below.
    const OrdinaryUser user;
    // The pattern admits no line break, so a message of two lines would not match.
    const std::string line = fmt::format("Cannot keep saved games in [^\n]*{}: [^\n]*", name);
    EXPECT_THAT([&] { SqliteStore store(home.Path() / name); },
                ThrowsMessage<std::runtime_error>(testing::MatchesRegex(line)));
  }

  fs::permissions(home.Path() / "folder", fs::perms::all);
  fs::permissions(home.Path() / "database" / SqliteStore::kFileName, fs::perms::all);
  EXPECT_EQ(WholeSaveIn(home.Path() / "folder"), 5);
  EXPECT_EQ(WholeSaveIn(home.Path() / "database"), 5);
}

}  // namespace
}  // namespace grubbin
