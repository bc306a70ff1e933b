#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace grubbin {

/// The records that outlive a run. A change shows at once, but lasts only once it is committed.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  bool Has(const std::string& key) const { return Get(key).has_value(); }
  /// Sorted.
  virtual std::vector<std::string> Keys() const = 0;

  virtual void Set(const std::string& key, std::string value) = 0;
  virtual void Delete(const std::string& key) = 0;
  void DeleteAll() {
    for (const std::string& key : Keys()) Delete(key);
  }

  /// Stores all changes or none, even if the process is killed. After a failure they wait for the next commit.
  [[nodiscard]] virtual bool Commit() = 0;

  /// Where the records of an earlier run were moved when they could not be read, so that this one began afresh.
  virtual std::optional<std::filesystem::path> SetAsideFile() const { return std::nullopt; }
};

}  // namespace grubbin
