#pragma once

#include <map>

#include "engine/services/key_value_store.h"

namespace grubbin {

/// Records that are held in memory and go with the object. Stores that last build on it.
class MemoryStore : public KeyValueStore {
 public:
  using Records = std::map<std::string, std::string>;

  std::optional<std::string> Get(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  void Set(const std::string& key, std::string value) override { records_[key] = std::move(value); }
  void Delete(const std::string& key) override { records_.erase(key); }
  bool Commit() override { return true; }

 protected:
  Records records_;
};

}  // namespace grubbin
