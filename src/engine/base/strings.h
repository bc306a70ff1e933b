#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Nothing here looks at the locale.
namespace grubbin {

/// Only ASCII letters change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Keeps empty parts: "a::b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

/// None unless the whole text is one number that fits.
std::optional<int> TryParseInt(std::string_view text);
/// Digits only: no sign, and nothing above the largest 64-bit number.
std::optional<std::uint64_t> TryParseUnsigned(std::string_view text);
/// None unless the whole text is one finite number.
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace grubbin
