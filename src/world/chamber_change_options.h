#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grubbin {

/// A list that may be left out, which is not the same as an empty one.
using OptionalTexts = std::optional<std::vector<std::string>>;

/// What a scripted chamber change may hand over in place of what the hero has.
struct ChamberChangeOptions {
  std::optional<int> poopcoins{};
  OptionalTexts poopsList{};
  std::string currentRecipe{};
  OptionalTexts poopsRecipes{};
};

}  // namespace grubbin
