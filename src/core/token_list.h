#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lists.h"

namespace grubbin {

/// A lock that any number of callers hold independently, each under its own text. A token is held at most once.
class TokenList {
 public:
  /// Both tell whether the list changed.
  bool Add(std::string_view token) { return AddOnce(tokens_, token); }
  bool Remove(std::string_view token) { return RemoveFirst(tokens_, token); }
  void Clear() { tokens_.clear(); }

  bool IsEmpty() const { return tokens_.empty(); }
  bool Has(std::string_view token) const { return Contains(tokens_, token); }
  bool HasOnly(std::string_view token) const { return tokens_.size() == 1 && tokens_.front() == token; }
  /// In the order in which they were added.
  const std::vector<std::string>& Tokens() const { return tokens_; }

 private:
  std::vector<std::string> tokens_;
};

}  // namespace grubbin
