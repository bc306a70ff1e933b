#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/scene/ref.h"

namespace grubbin {

class AudioSource;

/// One unbroken stretch of a source's playing. It runs the source's clock, and borrows a voice from the device for as
/// long as there is something to hear.
class Playback {
 public:
  explicit Playback(AudioSource& source);

  /// False once it is over. `device` may be null.
  bool Update(AudioDevice* device);

 private:
  VoiceMix Mix(const AudioSource& source);

  Ref<AudioSource> source_;
  std::uint32_t take_;
  std::unique_ptr<Voice> voice_;
  VoiceMix mix_;
  std::optional<float> lastDistance_;
  bool ringingOut_ = false;
};

}  // namespace grubbin
