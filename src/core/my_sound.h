#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"

namespace grubbin {

class AudioSource;
class Data;

/// Clips to pick from. Authored as one name or a list of names, where "effects/hit" also stands for "effects/hit_1",
/// "effects/hit_2" and so on.
struct ClipList : std::vector<AudioClip> {
  static ClipList FromData(const Data& data);
};

/// How a sound is repeated and when it begins, in seconds.
struct SoundTiming {
  bool loop = false;
  float intervalBettweenLoopsMin = 0;
  float intervalBettweenLoopsMax = 0;
  float delay = 0;
};

/// One named sound of a `SoundsForTileObject`. It plays on the source of its own node if that has one, else on the
/// holder's shared source, where it cuts off whatever else is playing.
class MySound : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFirstActive() override;

  void Play(const SoundTiming& timing = {});
  /// With false a source of its own rings out, and the shared one stops.
  void Stop(bool stopIndependentSourceAudioToo);
  /// Also during its delay and its rests, and while a clip that lost its roll would have played.
  bool IsPlaying() const { return play_.IsRunning(); }

  void SetVolumePostMultiplier(float multiplier) { volumePostMultiplier = multiplier; }
  void SetMute(bool mute) { muted = mute; }
  Ref<AudioSource> GetMyAudioSource() const;
  Ref<AudioSource> GetMyIndependentAudioSource() const;

  float volume = 1;
  int probabilityToPlayPercentage = 100;
  bool randomSeek = false;
  ClipList clipsList;

  float volumePostMultiplier = 1;
  bool muted = false;

 private:
  Ref<AudioSource> DefaultAudioSource() const;
  Sequence PlaySequence(Ref<AudioSource> source, SoundTiming timing);
  void StartClip(AudioSource& source) const;

  SequenceHandle play_;
};

}  // namespace grubbin
