#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace grubbin {

/// How a voice sounds at the moment.
struct VoiceMix {
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // From -1, left, to 1, right.
  bool loop = false;
};

/// One clip sounding on the device. Destroying it silences it, and must happen before the device goes.
class Voice {
 public:
  virtual ~Voice() = default;

  /// To be called every frame. The first call starts the sound.
  virtual void Update(const VoiceMix& mix) = 0;
  virtual bool IsSounding() const = 0;
};

/// The sound card, or a stand-in that mixes into memory. Only one may be open at a time.
class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Both give null when there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();

  virtual ~AudioDevice() = default;

  /// Decodes a short clip ahead of its first use.
  virtual void Prepare(const AudioClip& clip) = 0;
  /// Null when all voices are taken. Long clips are streamed, and always get one.
  virtual std::unique_ptr<Voice> LendVoice(const AudioClip& clip, float startTime) = 0;

  virtual void SetSuspended(bool suspended) = 0;
  /// What the decoded short clips take, in bytes.
  virtual std::size_t DecodedBytes() const = 0;
  /// The next samples of a loop-back device, with x the left channel and y the right.
  virtual std::vector<Vec2> Record(int samples) = 0;
};

}  // namespace grubbin
