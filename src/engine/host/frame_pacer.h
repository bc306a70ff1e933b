#pragma once

#include <chrono>

#include "engine/base/time.h"

namespace grubbin {

/// Keeps the fixed frames in step with the wall clock. A slow machine skips drawing, and one that is too slow even for
/// that plays in slow motion.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  static constexpr int kMostSkipped = 4;

  explicit FramePacer(Clock::time_point now) : due_(now) {}

  /// Call once as each frame begins; tells whether there is time to draw it.
  bool BeginFrame(Clock::time_point now) {
    // Time that cannot be caught up is forgotten, or the game would race after a stall.
    due_ = std::max(due_, now - (kMostSkipped + 1) * kFrame) + kFrame;
    skipped_ = now > due_ && skipped_ < kMostSkipped ? skipped_ + 1 : 0;
    return skipped_ == 0;
  }

  Clock::time_point NextFrameAt() const { return due_; }

 private:
  Clock::time_point due_;
  int skipped_ = 0;
};

}  // namespace grubbin
