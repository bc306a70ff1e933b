#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace grubbin {

/// Numbers that look random but depend only on a cell, so that a place looks the same at every visit.
class CellNoise {
 public:
  explicit CellNoise(Vec2i cell, std::uint32_t salt = 0)
      : state_(static_cast<std::uint32_t>(cell.x) * 73856093U ^ static_cast<std::uint32_t>(cell.y) * 19349663U ^
               salt * 83492791U) {}

  /// From 0 up to but without 1.
  float Next() {
    std::uint32_t bits = state_ += 0x9E3779B9U;
    bits = (bits ^ bits >> 16) * 0x85EBCA6BU;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35U;
    return static_cast<float>(bits >> 8) / (1U << 24);
  }

  float Range(float min, float max) { return Lerp(min, max, Next()); }
  Vec2 Offset(float most) { return {Range(-most, most), Range(-most, most)}; }

  template <class List>
  const auto& Pick(const List& list) {
    return list.at(static_cast<std::size_t>(Next() * static_cast<float>(list.size())));
  }

 private:
  std::uint32_t state_;
};

}  // namespace grubbin
