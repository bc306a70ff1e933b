#include "engine/base/random.h"

#include <random>

#include "engine/base/math.h"
#include "engine/base/per_run.h"

namespace grubbin::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so ranges are mapped here.
PerRun<std::mt19937_64> generator;

}  // namespace

void Seed(std::uint64_t seed) { generator->seed(seed); }

float Range(float min, float max) {
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  const float t = static_cast<float>((*generator)() & kLargest) / kLargest;
  return std::clamp(Lerp(min, max, t), std::min(min, max), std::max(min, max));
}

int Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % count));
}

bool Chance(int percent) { return Range(0, 100) < percent; }

}  // namespace grubbin::Random
