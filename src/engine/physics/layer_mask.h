#pragma once

#include <cstdint>

namespace grubbin {

/// A set of node layers: bit n stands for layer n, so 256 is layer 8 alone.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <typename... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

}  // namespace grubbin
