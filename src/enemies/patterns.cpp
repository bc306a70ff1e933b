/*
 * Computes cell offsets and random displacements from plain ranges, without keeping any state.
 */
#include "enemies/patterns.h"

#include "engine/base/random.h"

namespace grubbin {

std::vector<Vec2i> SquareRing(int inner, int outer) {
  std::vector<Vec2i> offsets;
  for (int x = -outer; x <= outer; ++x) {
    for (int y = -outer; y <= outer; ++y) {
      // The larger axis distance is the number of king's moves: 1 to 2 gives a 5 by 5 square
      // without its centre, 24 cells.
      if (std::max(std::abs(x), std::abs(y)) >= inner) offsets.emplace_back(x, y);
    }
  }
  return offsets;
}

Vec2 RandomOffset(float reach) { return {Random::Range(-reach, reach), Random::Range(-reach, reach)}; }

}  // namespace grubbin
