#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace grubbin {
namespace {

using namespace std::chrono_literals;

/// One letter a frame, "D" when it was drawn, on a machine where drawing takes that long.
std::string Play(FramePacer::Clock::duration drawing, int frames) {
  FramePacer::Clock::time_point now;
  FramePacer pacer(now);
  std::string pattern;
  for (int i = 0; i < frames; ++i) {
    const bool drawn = pacer.BeginFrame(now);
    pattern += drawn ? 'D' : '.';
    now = std::max(now + (drawn ? drawing : 0ms), pacer.NextFrameAt());
  }
  return pattern;
}

TEST(FramePacer, ASlowMachineSkipsDrawingButNeverMoreThanFourFrames) {
  EXPECT_EQ(Play(10ms, 8), "DDDDDDDD");
  EXPECT_EQ(Play(34ms, 8), "D.D.D.D.");
  EXPECT_EQ(Play(1s, 11), "D....D....D");
}

}  // namespace
}  // namespace grubbin
