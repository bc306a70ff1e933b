#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace grubbin {

using Timestamp = std::chrono::sys_seconds;

Timestamp TimestampNow();
/// In UTC, such as 2031-04-05T06:07:08Z.
std::string TimestampToText(Timestamp time);
/// From a record's first line, "timestamp=" and that form.
std::optional<Timestamp> ParseTimestampLine(std::string_view line);

}  // namespace grubbin
