/*
 * Writes a squad poop as `id:hp` text and reads it back.
 */
#include "hero/poop_low.h"

#include <fmt/format.h>

#include "engine/base/strings.h"

namespace grubbin {

// An id must hold no colon: "A:B:5" would take "B" for the health and give none.
std::optional<PoopLow> PoopLow::FromString(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ':');
  const std::optional<int> hp = parts.size() > 1 ? TryParseInt(parts[1]) : std::nullopt;
  if (!hp) return std::nullopt;
  return PoopLow{parts[0], *hp};
}

std::string PoopLow::ToString() const { return fmt::format("{}:{}", poopId, hp); }

}  // namespace grubbin
