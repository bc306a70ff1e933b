/*
 * Changes, splits and parses text byte by byte, with no regard to locale. The case functions share
 * one letter shift, and the number parsers share one template that insists on consuming the whole
 * text.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace grubbin {
namespace {

// Moves the 26 letters that start at `from` to the range that starts at `to`; other bytes,
// including those of multi-byte UTF-8 characters, stay as they are.
std::string ShiftLetters(std::string_view text, char from, char to) {
  constexpr int kLetters = 26;
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + kLetters) c = static_cast<char>(c - from + to);
  }
  return result;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early is a failure too: "12x" stops at the x. A leading space or plus sign is not
  // accepted, and a number out of range sets the error.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // Each turn cuts off one part and its separator: "a::b" yields "a" and "", which leaves "b" for
  // the line after the loop.
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  return fmt::to_string(fmt::join(parts, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever without shortening the text, so it replaces
  // nothing. Inserted text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa" and
  // ends.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  // Some other character exists by now, so the second search succeeds. For "  a b " the ends are 2
  // and 4, which makes 3 characters.
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<int> TryParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<std::uint64_t> TryParseUnsigned(std::string_view text) { return ParseWhole<std::uint64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
  const auto value = ParseWhole<float>(text);
  // from_chars also reads "inf" and "nan", which are turned down here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace grubbin
