/*
 * Reads saved texts back into ids with numbers, in their order.
 */
#include "world/counted_entry.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace grubbin {

std::vector<CountedEntry> CountedEntry::ParseAll(const std::vector<std::string>& texts) {
  std::vector<CountedEntry> entries;
  for (const std::string& text : texts) {
    const std::vector<std::string> parts = Split(text, ':');
    // "Items/Carrot:3" gives 3. "Items/Carrot" lacks a second part and "Items/Carrot:x" a number,
    // so both are left out.
    if (const std::optional<int> count = parts.size() > 1 ? TryParseInt(parts[1]) : std::nullopt) {
      entries.push_back({parts[0], *count});
    } else {
      LogError("Leaving out the damaged entry '{}'", text);
    }
  }
  return entries;
}

}  // namespace grubbin
