/*
 * Plays one clip over and over with rests between, and fades its volume. Two sequences share the
 * source: one starts the clip again when it has run out, the other carries the present fade and is
 * replaced by each new operation. The isPlaying_ flag keeps the first from restarting a source
 * that is being paused or stopped.
 */
#include "core/my_music.h"

#include "core/globals.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"

namespace grubbin {

void MyMusic::Describe(Fields& fields) {
  fields("musicClip", musicClip);
  fields("audioSource", audioSource);
  fields("intervalTime", intervalTime);
}

void MyMusic::OnCreated() {
  audioSource->group = MixerGroup::Music;
  // Taken before a fade overwrites the source's volume, as fades are scaled from it.
  defaultVolume_ = audioSource->volume;
}

void MyMusic::Play(float timeToFadeIn, float volumeMax, float seekProgress) {
  StopAllSequences();
  audioSource->Stop();
  Seek(musicClip.Length() * seekProgress);
  repeat_ = Start(RepeatSequence());
  Change(FadeSequence(timeToFadeIn, VolumeDirection::VolumeUp, volumeMax));
}

void MyMusic::Stop(float timeToFadeOut, float volumeMax) { Change(StopSequence(timeToFadeOut, volumeMax)); }

void MyMusic::Pause(float timeToFadeOut) { Change(PauseSequence(timeToFadeOut)); }

void MyMusic::UnPause(float timeToFadeIn) {
  isPlaying_ = true;
  audioSource->UnPause();
  Change(FadeSequence(timeToFadeIn, VolumeDirection::VolumeUp, 1));
}

void MyMusic::Seek(float time) { audioSource->Seek(time); }

void MyMusic::Change(Sequence change) {
  // Two fades at once would both write the volume.
  change_.Stop();
  change_ = Start(std::move(change));
}

Sequence MyMusic::RepeatSequence() {
  isPlaying_ = true;
  audioSource->clip = musicClip;
  for (float rest = 0;; co_await NextFrame()) {
    // The rest counts down only while the source is silent. It begins at 0, so the first pass
    // plays at once.
    if (!isPlaying_ || audioSource->IsPlaying() || (rest -= kFrameTime) >= 0) continue;
    audioSource->Play();
    rest = Globals::RandomFromTheRange(intervalTime);
  }
}

Sequence MyMusic::StopSequence(float timeToFadeOut, float volumeMax) {
  isPlaying_ = false;
  co_await FadeSequence(timeToFadeOut, VolumeDirection::VolumeDown, volumeMax);
  repeat_.Stop();
  audioSource->Stop();
}

Sequence MyMusic::PauseSequence(float timeToFadeOut) {
  isPlaying_ = false;
  co_await FadeSequence(timeToFadeOut, VolumeDirection::VolumeDown, 1);
  audioSource->Pause();
}

Sequence MyMusic::FadeSequence(float time, VolumeDirection direction, float volumeMax) {
  // With a default of 0.8 and a volumeMax of 0.5, full is 0.4. A fade down that begins at 0.2
  // holds there until halfway, then falls to 0.
  const float full = volumeMax * defaultVolume_;
  return Tween(time, [this, direction, full](float progress) {
    // A fade down that cuts another fade short must not first jump up.
    float& volume = audioSource->volume;
    volume = direction == VolumeDirection::VolumeUp ? full * progress : std::min(volume, full * (1 - progress));
  });
}

}  // namespace grubbin
