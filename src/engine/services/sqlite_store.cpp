#include "engine/services/sqlite_store.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "engine/base/log.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  /// The file's contents are at fault, not the disk or its permissions. A plain error means a table of another shape.
  bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
  throw std::runtime_error(fmt::format("Cannot keep saved games in {}: {}.", folder.string(), reason));
}

// As many links as the system follows before it gives up.
constexpr int kMostLinks = 40;

/// Makes the folder if need be, and follows links to the file as opening it would, even to a file not made yet. Held
/// and written only where it really lies, a store reached through a link is never shared by two games.
fs::path RealFileIn(const fs::path& folder) {
  try {
    fs::create_directories(folder);
    fs::path file = fs::canonical(folder) / SqliteStore::kFileName;
    for (int links = 0; fs::is_symlink(file); ++links) {
      if (links == kMostLinks) {
        throw fs::filesystem_error("", std::make_error_code(std::errc::too_many_symbolic_link_levels));
      }
      const fs::path target = fs::read_symlink(file);
      file = fs::canonical(file.parent_path() / target.parent_path()) / target.filename();
    }
    return file;
  } catch (const fs::filesystem_error& error) {
    ThrowUnwritable(folder, error.code().message());
  }
}

/// The folder of the file, which holds its journal and what is set aside too. `named` is the folder as the player
/// gave it.
int OpenFolderOf(const fs::path& file, const fs::path& named) {
  const fs::path folder = file.parent_path();
  if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) ThrowUnwritable(named, std::strerror(errno));
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

fs::path SetAside(const fs::path& file) {
  fs::path target;
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = file.parent_path() / fmt::format("saves-damaged-{}.db", number);
  }
  // The journal goes first: left behind, it would be played back into the new file.
  const fs::path journal = file.string() + "-journal";
  if (fs::exists(journal)) fs::rename(journal, target.string() + "-journal");
  fs::rename(file, target);
  return target;
}

// Without it, each save would add a row beside the old one, and the oldest would be read back. A partial index keeps
// only some keys to one row.
constexpr const char* kCountUniqueKeys =
    "SELECT count(*) FROM pragma_index_list('records') AS list "
    "WHERE list.\"unique\" AND NOT list.partial "
    "AND (SELECT group_concat(name) FROM pragma_index_info(list.name)) = 'key'";

}  // namespace

class SqliteStore::Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const fs::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    Check(result);
  }

  std::vector<Row> Run(const char* sql, std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const std::string_view text : arguments) {
      Check(sqlite3_bind_text64(prepared, ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    std::vector<Row> rows;
    while (Check(sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    return rows;
  }

  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

 private:
  static Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
  }

  int Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw SqliteError(result, sqlite3_errmsg(connection_.get()));
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SqliteStore::SqliteStore(const fs::path& folder) : file_(RealFileIn(folder)), folderLock_(OpenFolderOf(file_, folder)) {
  // The system drops this lock with the process, so a crash leaves none behind.
  if (flock(folderLock_.Get(), LOCK_EX | LOCK_NB) != 0) {
    ThrowUnwritable(folder, errno == EWOULDBLOCK ? "the game is already running with them" : std::strerror(errno));
  }
  try {
    OpenOrBeginAfresh();
  } catch (const std::runtime_error& error) {
    ThrowUnwritable(folder, error.what());
  }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::OpenOrBeginAfresh() {
  try {
    Open();
  } catch (const SqliteError& error) {
    if (!error.MeansDamage()) throw;
    setAsideFile_ = SetAside(file_);
    LogError("{} is damaged ({}); it is now {}", file_.string(), error.what(), setAsideFile_->string());
    Open();
  }
}

void SqliteStore::Open() {
  auto database = std::make_unique<Database>(file_);
  if (database->Run("PRAGMA integrity_check(1)").at(0).at(0) != "ok") {
    throw SqliteError(SQLITE_CORRUPT, "it fails the integrity check");
  }
  if (database->Run("SELECT name FROM sqlite_master").empty()) {
    database->Run("CREATE TABLE records(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
  }
  const std::vector<Database::Row> rows = database->Run("SELECT key, value FROM records");
  if (database->Run(kCountUniqueKeys).at(0).at(0) == "0") {
    throw SqliteError(SQLITE_CORRUPT, "its records have no unique key");
  }
  // Changes nothing, but finds a read-only file out now and not at the first save.
  database->Run("DELETE FROM records WHERE 0");

  for (const Database::Row& row : rows) records_.emplace(row[0], row[1]);
  database_ = std::move(database);
}

void SqliteStore::Set(const std::string& key, std::string value) {
  changedKeys_.insert(key);
  MemoryStore::Set(key, std::move(value));
}

void SqliteStore::Delete(const std::string& key) {
  changedKeys_.insert(key);
  MemoryStore::Delete(key);
}

bool SqliteStore::Commit() {
  if (changedKeys_.empty()) return true;
  try {
    database_->Run("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys_) {
      if (const auto record = records_.find(key); record != records_.end()) {
        database_->Run("INSERT OR REPLACE INTO records(key, value) VALUES(?, ?)", {key, record->second});
      } else {
        database_->Run("DELETE FROM records WHERE key = ?", {key});
      }
    }
    database_->Run("COMMIT");
  } catch (const SqliteError& error) {
    database_->RollBack();
    LogError("Cannot write {}: {}", file_.string(), error.what());
    return false;
  }
  changedKeys_.clear();
  return true;
}

}  // namespace grubbin
