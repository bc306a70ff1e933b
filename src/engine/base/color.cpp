/*
 * Reads hex text through one 32-bit number with red in its top byte, and prints each channel as
 * two digits.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace grubbin {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // Six digits carry no alpha, so an opaque one is shifted in: FF8000 becomes FF8000FF.
  if (text.size() == 6) bits = bits << 8 | 0xFF;

  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
  // Clamping keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128, printed as
  // 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace grubbin
