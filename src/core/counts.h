#pragma once

#include <algorithm>
#include <cstdint>

namespace grubbin {

/// The most of one item, and of coins or gems, that is held or told, either way from 0. Two such still add up in an
/// int.
inline constexpr int kLargestCount = 999'999'999;

/// `held` + `more`, kept within `kLargestCount` either way.
constexpr int CappedSum(int held, int more) {
  const std::int64_t sum = std::int64_t{held} + more;
  return static_cast<int>(std::clamp<std::int64_t>(sum, -kLargestCount, kLargestCount));
}

}  // namespace grubbin
