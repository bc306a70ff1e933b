#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grubbin {

class Playtest;

/// A reader of text that comes from outside. It may refuse any input, but must not crash, hang or throw.
struct FuzzTarget {
  std::string name;
  /// A sound input to start mutating from.
  std::string sample;
  std::function<void(std::string_view)> read;
};

/// The samples are taken from the saves of `game`, which must be in a chamber and outlive the targets.
std::vector<FuzzTarget> FuzzTargets(Playtest& game);

}  // namespace grubbin
