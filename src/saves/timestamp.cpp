#include "saves/timestamp.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "engine/services/services.h"

namespace grubbin {

Timestamp TimestampNow() { return Services::GetDesktop().Now(); }

std::string TimestampToText(Timestamp time) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time.time_since_epoch().count()));
}

std::optional<Timestamp> ParseTimestampLine(std::string_view line) {
  std::istringstream stream{std::string(line)};
  stream.imbue(std::locale::classic());
  std::tm parts{};
  stream >> std::get_time(&parts, "timestamp=%Y-%m-%dT%H:%M:%SZ");
  const Timestamp time{std::chrono::seconds(timegm(&parts))};
  // Writing it again catches a line that stops early, and days that do not exist.
  return !stream.fail() && line == "timestamp=" + TimestampToText(time) ? std::optional(time) : std::nullopt;
}

}  // namespace grubbin
