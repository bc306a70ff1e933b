#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace grubbin {

/// Red, green, blue and straight alpha, each from 0 to 1. White by default, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
  /// Reads RRGGBB or RRGGBBAA, with or without a leading "#".
  static std::optional<Color> FromHex(std::string_view text);

  /// RRGGBBAA in upper case.
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace grubbin
