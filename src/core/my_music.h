#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace grubbin {

class AudioSource;

/// One track of music, which repeats itself and fades. Each of the four operations takes over from the one before.
class MyMusic : public Component {
 public:
  enum class VolumeDirection { VolumeUp, VolumeDown };

  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// Starts at that share of the clip's length.
  void Play(float timeToFadeIn, float volumeMax, float seekProgress = 0);
  void Stop(float timeToFadeOut, float volumeMax);
  void Pause(float timeToFadeOut);
  void UnPause(float timeToFadeIn);
  void Seek(float time);

  AudioClip musicClip;
  Ref<AudioSource> audioSource;
  /// The shortest and the longest rest between two play-throughs.
  Vec2 intervalTime;

 private:
  void Change(Sequence change);
  Sequence RepeatSequence();
  Sequence StopSequence(float timeToFadeOut, float volumeMax);
  Sequence PauseSequence(float timeToFadeOut);
  Sequence FadeSequence(float time, VolumeDirection direction, float volumeMax);

  bool isPlaying_ = false;
  float defaultVolume_ = 1;
  SequenceHandle repeat_;
  SequenceHandle change_;
};

}  // namespace grubbin
