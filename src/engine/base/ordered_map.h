#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grubbin {

/// A small map from text that keeps its keys in the order in which they were first added. Look-ups are linear, and an
/// insertion or removal moves the values.
template <class Value>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

  /// Null when the key is absent.
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : &found->second;
  }

  Value Get(std::string_view key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : fallback;
  }

  Value& operator[](std::string_view key) {
    Value* found = Find(key);
    return found ? *found : entries_.emplace_back(key, Value{}).second;
  }

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  bool Remove(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace grubbin
