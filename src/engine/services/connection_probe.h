#pragma once

#include "engine/services/completion.h"

namespace grubbin {

enum class ProbeHost { First, Fallback };

struct ProbeResult {
  static constexpr int kNoAnswer = 0;
  static constexpr int kOk = 200;

  bool IsOk() const { return status == kOk; }
  /// Refused, not found or timed out, as opposed to a host that answered with another status.
  bool IsNetworkError() const { return status == kNoAnswer; }

  /// The HTTP status.
  int status = kNoAnswer;
};

/// Finds out whether the internet can be reached, without ever holding up a frame.
class ConnectionProbe {
 public:
  virtual ~ConnectionProbe() = default;

  /// Sends one HEAD request. `timeOut` is in seconds.
  virtual void Ask(ProbeHost host, float timeOut, Completion<ProbeResult> done) = 0;

  virtual void Pump() {}
};

}  // namespace grubbin
