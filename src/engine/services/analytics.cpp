/*
 * Turns an event into one log line: jump with a height of 3 becomes jump height="3".
 */
#include "engine/services/analytics.h"

#include "engine/base/log.h"

namespace grubbin {

void LogAnalytics::SendEvent(const std::string& name, const Parameters& parameters) {
  std::string line = name;
  for (const auto& [key, value] : parameters) line += fmt::format(" {}=\"{}\"", key, value);
  LogInfo("Analytics: {}", line);
}

}  // namespace grubbin
