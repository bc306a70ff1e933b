/*
 * Reads and writes "key=value" text in which a key may repeat. Each line that is added appends to
 * its key's list of values, and the First readers look only at the front of that list. The numeric
 * readers share one template, which parses the text and then checks its range.
 */
#include "saves/key_lines.h"

#include "core/globals.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace grubbin {
namespace {

template <class Number, class Parse>
std::optional<Number> FirstNumber(const KeyLines& lines, std::string_view key, Number min, Number max,
                                  KeyLines::Damage damage, Parse parse) {
  const std::optional<std::string> text = lines.First(key);
  if (!text) return std::nullopt;
  const std::optional<Number> number = parse(*text);
  // Both bounds are inclusive. A NaN fails the comparisons too, so it counts as damaged like a
  // number out of range.
  if (number && *number >= min && *number <= max) return number;
  if (damage == KeyLines::Damage::Logged) LogError("Ignoring the damaged value '{}' of {}", *text, key);
  return std::nullopt;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
  // Text that ends in a line break splits into a last empty part. Only that one goes: "a\n\n"
  // still gives "a" and "".
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

void KeyLines::AddLine(std::string_view line) {
  if (line.empty()) return;
  const std::vector<std::string> parts = Split(line, '=');
  if (parts.size() < 2) throw std::runtime_error(fmt::format("the line '{}' has no value", line));
  Add(parts[0], parts[1]);
}

std::optional<std::string> KeyLines::First(std::string_view key) const {
  const std::vector<std::string>* values = Find(key);
  return values && !values->empty() ? std::optional(values->front()) : std::nullopt;
}

std::optional<int> KeyLines::FirstInt(std::string_view key, int min, int max, Damage damage) const {
  return FirstNumber(*this, key, min, max, damage, TryParseInt);
}

std::optional<float> KeyLines::FirstFloat(std::string_view key, float min, float max, Damage damage) const {
  return FirstNumber(*this, key, min, max, damage, Globals::ParseFloat);
}

// A key whose list is empty writes no line, so it does not survive a round trip through text.
std::string KeyLines::ToText() const {
  std::string text;
  for (const auto& [key, values] : *this) {
    for (const std::string& value : values) text += fmt::format("{}={}\n", key, value);
  }
  return text;
}

}  // namespace grubbin
