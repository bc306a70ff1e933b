#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace grubbin {

// The shapes in which enemies hit, search and scatter.

inline constexpr std::array<Vec2i, 1> kOwnCell{{{0, 0}}};
inline constexpr std::array<Vec2i, 4> kSideCells{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// The offsets of the cells from `inner` to `outer` king's moves away, column by column.
std::vector<Vec2i> SquareRing(int inner, int outer);

/// Up to `reach` along each axis.
Vec2 RandomOffset(float reach);

}  // namespace grubbin
