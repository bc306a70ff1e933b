/*
 * Hands each log line to the living captures and then, if its level is high enough, to a coloured
 * logger on stderr. Captures enrol themselves by address in a shared list when constructed and
 * leave it when destroyed.
 */
#include "engine/base/log.h"

#include <algorithm>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace grubbin {
namespace {

std::vector<LogCapture*> captures;
LogLevel printedLevel = LogLevel::Info;

spdlog::logger& Logger() {
  // Built on the first printed line, so logging does not depend on the order in which static
  // objects are constructed.
  static spdlog::logger logger = [] {
    spdlog::logger made("grubbin", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    made.set_pattern("%T.%e %^%l%$ %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  for (LogCapture* capture : captures) capture->lines.push_back({level, std::string(line)});
  // The comparison relies on the order of the enumerators: Off is above Error, so setting it
  // silences Info, Warning and Error alike.
  if (level >= printedLevel) Logger().log(ToSpdlog(level), line);
}

void SetPrintedLogLevel(LogLevel level) { printedLevel = level; }

LogCapture::LogCapture() { captures.push_back(this); }

LogCapture::~LogCapture() { std::erase(captures, this); }

int LogCapture::Count(std::string_view text) const {
  const auto matches = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(lines, matches));
}

}  // namespace grubbin
