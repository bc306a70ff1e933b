#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace grubbin {

/// The lines of a text, without their ends. A last line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);

/// The body of the header and settings records: one "key=value" line for each value of each key.
class KeyLines : public OrderedMap<std::vector<std::string>> {
 public:
  void Add(std::string_view key, std::string value) { (*this)[key].push_back(std::move(value)); }
  /// Passes over an empty line, and throws on one without "=".
  void AddLine(std::string_view line);

  /// Whether a damaged value is told in the log; what is read again in every frame is not.
  enum class Damage { Logged, Unlogged };

  std::optional<std::string> First(std::string_view key) const;
  /// None when the first value is no number from `min` to `max`; none, too, when there is none.
  std::optional<int> FirstInt(std::string_view key, int min, int max, Damage damage = Damage::Logged) const;
  std::optional<float> FirstFloat(std::string_view key, float min, float max, Damage damage = Damage::Logged) const;

  std::string ToText() const;
};

}  // namespace grubbin
