#pragma once

#include <chrono>
#include <string>

namespace grubbin {

/// The languages that the game tells apart. Any other counts as English.
enum class SystemLanguage {
  English,
  German,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Ukrainian,
  ChineseSimplified,
  ChineseTraditional,
};

/// The player's own system, around the game.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual SystemLanguage Language() const = 0;
  /// The wall clock, which only the records' time stamps read: play itself counts frames.
  virtual std::chrono::sys_seconds Now() const = 0;
  /// Hands an http or https address to the browser, and refuses anything else. A failure is logged.
  virtual void OpenWebAddress(const std::string& address) = 0;
};

}  // namespace grubbin
