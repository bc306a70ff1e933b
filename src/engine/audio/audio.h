#pragma once

#include <vector>

#include "engine/base/math.h"

namespace grubbin {

class AudioClip;
class AudioSource;

/// The host's side of sound. A run is silent until a device is opened, and closes it when it ends.
class Audio {
 public:
  /// With no sound device it says so once, and the game plays on.
  static void OpenSpeakers();
  /// For tests: a device that sounds only into Record.
  static void OpenLoopback();
  /// The next samples of the loop-back device, with x the left channel and y the right.
  static std::vector<Vec2> Record(float seconds);

  /// The engine's call at the end of a frame.
  static void Update();
  /// For while no frames run, so that the device does not play on ahead of the frame clock.
  static void SetSuspended(bool suspended);
  /// What the decoded short clips take, in bytes; none without a device.
  static std::size_t DecodedBytes();

 private:
  friend class AudioClip;
  friend class AudioSource;

  static void Prepare(const AudioClip& clip);
  static void Begin(AudioSource& source);
};

}  // namespace grubbin
