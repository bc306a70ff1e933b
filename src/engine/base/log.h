#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace grubbin {

enum class LogLevel { Info, Warning, Error, Off };

void WriteLog(LogLevel level, std::string_view line);
/// Lines below this level are not printed; a `LogCapture` still sees them.
void SetPrintedLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what the game expects and copes with. A fault in the code or the content is a `ReportProblem`.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps every line that is logged while it lives.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// How many lines contain `text`.
  int Count(std::string_view text) const;

  std::vector<Line> lines;
};

}  // namespace grubbin
