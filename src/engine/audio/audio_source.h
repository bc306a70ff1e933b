#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace grubbin {

/// Plays one clip at a time from its node's place, fading linearly with the distance to the listener, depth included.
/// Its position in the clip follows the frame clock, so play is the same with no sound device. An idle source costs
/// nothing. Switching it off stops it.
class AudioSource : public Component {
 public:
  AudioClip clip;  // Takes effect at the next Play. All the other fields act at once.
  MixerGroup group = MixerGroup::Sounds;
  float volume = 1;  // From 0 to 1.
  float pitch = 1;   // Also the speed.
  bool loop = false;
  bool playOnCreation = false;  // Plays whenever it is switched on.

  float spatialBlend = 0;  // 0 sounds the same everywhere; 1 takes distance and direction in full.
  float minDistance = 1;   // At full volume up to here,
  float maxDistance = 20;  // and silent from here on.
  float spread = 0;        // In degrees: at 0 the sound comes from its side, at 180 from all around.
  float dopplerLevel = 0;  // How much approaching raises the pitch; 1 is as in air, with a unit as a metre.

  void Describe(Fields& fields) override;

  /// Starts anew: from the beginning, or from where Seek has just put it. Does nothing while switched off.
  void Play();
  void Stop();
  void Pause();
  /// Goes on after Pause, and does nothing otherwise.
  void UnPause();
  /// False while paused.
  bool IsPlaying() const { return state_ == State::Playing; }

  /// The position in the clip, in seconds. It can be set before Play, even before there is a clip.
  float Time() const { return time_; }
  void Seek(float seconds);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Playback;

  enum class State { Stopped, Playing, Paused };

  void Enter(State state);
  void Advance(float seconds);

  State state_ = State::Stopped;
  AudioClip playing_;
  float time_ = 0;
  bool sought_ = false;
  std::uint32_t take_ = 0;  // Counts the jumps, starts and stops, each of which ends the running playback.
};

}  // namespace grubbin
