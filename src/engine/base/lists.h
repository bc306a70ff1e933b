#pragma once

#include <algorithm>
#include <ranges>

namespace grubbin {

/// The size as an int, which is what the game counts in.
template <std::ranges::sized_range List>
int Count(const List& list) {
  return static_cast<int>(std::ranges::size(list));
}

/// The place of the first equal element, or -1.
template <std::ranges::range List, class Value>
int IndexOf(const List& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

template <std::ranges::range List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

/// Appends the value unless it is there already, and tells whether it did.
template <std::ranges::range List, class Value>
bool AddOnce(List& list, const Value& value) {
  if (Contains(list, value)) return false;
  list.emplace_back(value);
  return true;
}

/// Removes the first equal element only, and tells whether there was one.
template <std::ranges::range List, class Value>
bool RemoveFirst(List& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// For walking a list that the loop's body may change: `for (auto poop : Snapshot(squad))`.
template <std::ranges::range List>
List Snapshot(const List& list) {
  return list;
}

}  // namespace grubbin
