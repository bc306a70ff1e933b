#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/color.h"
#include "engine/base/names.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

/// What one tile object keeps while its chamber is away: texts under keys, in the order written. A reader leaves its
/// field as it is when the key is absent, and also, with a log line, when the value is damaged.
class StoredKeys : public OrderedMap<std::string> {
 public:
  using OrderedMap::OrderedMap;

  void Write(std::string_view key, std::string_view value) { (*this)[key] = value; }
  void Write(std::string_view key, const char* value) { (*this)[key] = value; }
  void Write(std::string_view key, bool value);
  void Write(std::string_view key, int value);
  void Write(std::string_view key, float value);
  void Write(std::string_view key, Color value);
  template <class Enum>
    requires std::is_enum_v<Enum>
  void Write(std::string_view key, Enum value) {
    Write(key, static_cast<int>(value));
  }

  /// Each tells whether it set the field.
  bool Read(std::string_view key, std::string& field) const;
  bool Read(std::string_view key, bool& field) const;
  bool Read(std::string_view key, int& field) const;
  bool Read(std::string_view key, float& field) const;
  bool Read(std::string_view key, Color& field) const;
  template <class Enum>
    requires std::is_enum_v<Enum>
  bool Read(std::string_view key, Enum& field) const {
    int number = 0;
    return Read(key, number) && Accept(key, EnumFromNumber<Enum>(number), field);
  }

  template <class T>
  T ReadOr(std::string_view key, T fallback) const {
    Read(key, fallback);
    return fallback;
  }

 private:
  template <class T>
  bool Accept(std::string_view key, const std::optional<T>& parsed, T& field) const {
    if (parsed) {
      field = *parsed;
    } else {
      LogDamaged(key);
    }
    return parsed.has_value();
  }

  void LogDamaged(std::string_view key) const;
};

}  // namespace grubbin
