#pragma once

#include <string>
#include <vector>

namespace grubbin {

/// An id with a number, as saves list items, poops, quests and upgrades: "Items/Carrot:3".
struct CountedEntry {
  /// Logs and leaves out those that are damaged.
  static std::vector<CountedEntry> ParseAll(const std::vector<std::string>& texts);

  std::string ToText() const { return id + ":" + std::to_string(count); }

  std::string id;
  int count = 0;
};

}  // namespace grubbin
