#pragma once

#include "engine/base/math.h"
#include "engine/base/per_run.h"

namespace grubbin {

inline constexpr int kFramesPerSecond = 60;
/// The length of every frame and of every physics step, in seconds.
inline constexpr float kFrameTime = 1.0f / kFramesPerSecond;

/// The engine's clock. It counts frames and never looks at the wall, so a run repeats exactly.
class Time {
 public:
  /// The number of the running frame, from 1; between frames, that of the last one.
  static int Frame() { return *frame_; }
  /// Seconds since the start of the run.
  static float Now() { return static_cast<float>(*frame_) / kFramesPerSecond; }

  static void BeginFrame() { ++*frame_; }

 private:
  static inline PerRun<int> frame_{0};
};

/// Moves a progress from 0 to 1 on by one step of something that lasts `seconds`. What takes no time is done at once.
constexpr float StepProgress(float progress, float seconds, float step = kFrameTime) {
  return seconds > 0 ? Clamp01(progress + step / seconds) : 1;
}

}  // namespace grubbin
