#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/connection_probe.h"

namespace grubbin {

/// Asks real hosts: the first address and, if there is a second, that as the fallback. With no address at all it sends
/// nothing and counts as online.
class HttpProbe final : public ConnectionProbe {
 public:
  explicit HttpProbe(std::vector<std::string> addresses);
  ~HttpProbe() override;

  void Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) override;
  void Pump() override;

 private:
  class Request;

  std::vector<std::string> addresses_;
  std::vector<std::unique_ptr<Request>> requests_;
};

}  // namespace grubbin
