#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// The names of classes and enumerators, read from the compiler's own description of a template's arguments.
namespace grubbin {
namespace detail {

/// Cuts "Name" out of "... [T = outer::Name]". A number that is no enumerator shows as a cast and gives "".
constexpr std::string_view LastNameIn(std::string_view signature) {
  signature.remove_prefix(signature.find(" = ") + 3);
  signature = signature.substr(0, signature.find_first_of(";]"));
  signature.remove_prefix(signature.find_last_of(":)") + 1);
  return signature.empty() || signature.front() <= '9' ? std::string_view() : signature;
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
  return LastNameIn(__PRETTY_FUNCTION__);
}

inline constexpr int kMostEnumerators = 32;

template <class Enum>
inline constexpr auto kEnumeratorNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Index)>()...};
}(std::make_integer_sequence<int, kMostEnumerators>());

}  // namespace detail

/// The name of a class without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastNameIn(__PRETTY_FUNCTION__);
}

/// For an `enum class` with values from 0 to 31; "" for a number that is no enumerator.
template <class Enum>
  requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<int>(value);
  return index >= 0 && index < detail::kMostEnumerators ? detail::kEnumeratorNames<Enum>[index] : std::string_view();
}

template <class Enum>
  requires std::is_enum_v<Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (int index = 0; index < detail::kMostEnumerators && !name.empty(); ++index) {
    if (detail::kEnumeratorNames<Enum>[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

template <class Enum>
  requires std::is_enum_v<Enum>
constexpr std::optional<Enum> EnumFromNumber(int number) {
  const auto value = static_cast<Enum>(number);
  return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

}  // namespace grubbin
