#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grubbin {

/// One poop of the squad as it is stored.
struct PoopLow {
  /// Reads "Poops/APoop:250"; none for a text of any other form.
  static std::optional<PoopLow> FromString(std::string_view text);
  std::string ToString() const;

  std::string poopId;
  int hp = 0;
};

}  // namespace grubbin
