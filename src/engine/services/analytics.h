#pragma once

#include <string>
#include <utility>
#include <vector>

namespace grubbin {

/// Takes note of named events of play.
class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  virtual ~Analytics() = default;
  virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

/// Writes each event to the log, and sends nothing anywhere.
class LogAnalytics final : public Analytics {
 public:
  void SendEvent(const std::string& name, const Parameters& parameters) override;
};

}  // namespace grubbin
