#pragma once

#include <cstdint>
#include <ranges>

#include "engine/base/math.h"

/// The run's one stream of random numbers. Drawing must never use it: frames may be skipped.
namespace grubbin::Random {

void Seed(std::uint64_t seed);

/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to but without `max`; `min` when that leaves nothing.
int Range(int min, int max);
/// True for `percent` draws of a hundred.
bool Chance(int percent);

/// One of the elements. Throws when there is none.
template <std::ranges::random_access_range List>
decltype(auto) Pick(List& list) {
  return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace grubbin::Random

namespace grubbin {

/// Of length 1.
inline Vec2 RandomDirection() { return DirectionOf(Random::Range(0.0f, kTwoPi)); }

}  // namespace grubbin
