#pragma once

#include <compare>
#include <functional>

#include "engine/scene/component.h"

namespace grubbin {

/// Small timing experiments that write their results to the log. With the developer keys, L runs the first.
class Tests : public Component {
 public:
  struct Test2 {
    bool operator==(const Test2&) const = default;
    int x = 0;
    int y = 0;
  };

  template <class X, class Y>
  struct Pair {
    struct Hash {
      std::size_t operator()(const Pair& pair) const {
        return std::hash<X>()(pair.first) + std::hash<Y>()(pair.second);
      }
    };
    bool operator==(const Pair&) const = default;
    const X first;
    const Y second;
  };

  void Update() override;

  static void TestNearestPoint();
  static void TestSearchInListDictionary();
  static void TestForForeach();
  static void TestPathFinding();
};

}  // namespace grubbin
