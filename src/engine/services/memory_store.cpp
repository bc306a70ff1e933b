/*
 * Looks records up in an ordered map and hands out copies, so a caller may delete records while
 * walking the keys.
 */
#include "engine/services/memory_store.h"

namespace grubbin {

std::optional<std::string> MemoryStore::Get(const std::string& key) const {
  const auto found = records_.find(key);
  return found == records_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : records_) keys.push_back(key);
  return keys;
}

}  // namespace grubbin
