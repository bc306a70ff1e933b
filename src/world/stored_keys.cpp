/*
 * Keeps typed values as text under keys and turns them back on reading. A missing key ends a read
 * with false and leaves the field alone, so a caller can fill the field with its default
 * beforehand. Text that cannot be parsed becomes an empty optional, which goes to `Accept`
 * together with the field.
 */
#include "world/stored_keys.h"

#include "core/globals.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace grubbin {
namespace {

// Case does not matter, so the "True" written below reads back; other spellings such as "1" or
// "yes" give none.
std::optional<bool> TryParseBool(std::string_view text) {
  const std::string lower = ToLower(text);
  return lower == "true" || lower == "false" ? std::optional(lower == "true") : std::nullopt;
}

std::optional<float> TryParseStoredFloat(std::string_view text) {
  const float value = Globals::ParseFloat(text);
  // Infinities and NaN count as damaged, not as numbers.
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

void StoredKeys::Write(std::string_view key, bool value) { Write(key, value ? "True" : "False"); }
void StoredKeys::Write(std::string_view key, int value) { Write(key, std::to_string(value)); }
void StoredKeys::Write(std::string_view key, float value) { Write(key, Globals::Float2String(value)); }
void StoredKeys::Write(std::string_view key, Color value) { Write(key, value.ToHex()); }

// Plain text needs no parsing, so a key that is present is enough, even if its text is empty.
bool StoredKeys::Read(std::string_view key, std::string& field) const {
  const std::string* text = Find(key);
  if (text) field = *text;
  return text != nullptr;
}

bool StoredKeys::Read(std::string_view key, bool& field) const {
  return Contains(key) && Accept(key, TryParseBool(Get(key)), field);
}

bool StoredKeys::Read(std::string_view key, int& field) const {
  return Contains(key) && Accept(key, TryParseInt(Get(key)), field);
}

bool StoredKeys::Read(std::string_view key, float& field) const {
  return Contains(key) && Accept(key, TryParseStoredFloat(Get(key)), field);
}

bool StoredKeys::Read(std::string_view key, Color& field) const {
  return Contains(key) && Accept(key, Color::FromHex(Get(key)), field);
}

void StoredKeys::LogDamaged(std::string_view key) const {
  LogError("Ignoring the damaged value '{}' of {} on {}", Get(key), key, Get("elementId"));
}

}  // namespace grubbin
