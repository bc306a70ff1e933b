#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "engine/services/file_descriptor.h"
#include "engine/services/memory_store.h"

namespace grubbin {

/// The store on disk. It holds the folder where its file really lies for itself while it lives, so it reads the file
/// once and answers from memory.
class SqliteStore final : public MemoryStore {
 public:
  static constexpr const char* kFileName = "saves.db";

  /// Makes the folder if need be. Throws, with a line fit for the player, when it cannot be written or another running
  /// game holds it.
  explicit SqliteStore(const std::filesystem::path& folder);
  ~SqliteStore() override;

  std::optional<std::filesystem::path> SetAsideFile() const override { return setAsideFile_; }
  /// Where its file really lies, which it holds.
  std::filesystem::path Folder() const { return file_.parent_path(); }

  void Set(const std::string& key, std::string value) override;
  void Delete(const std::string& key) override;
  bool Commit() override;

 private:
  class Database;

  void Open();
  void OpenOrBeginAfresh();

  std::filesystem::path file_;
  FileDescriptor folderLock_;
  std::unique_ptr<Database> database_;
  std::set<std::string> changedKeys_;
  std::optional<std::filesystem::path> setAsideFile_;
};

}  // namespace grubbin
