/*
 * Keeps a source's state and its position in the clip, while a playback drives the clock through
 * Advance. Starts, stops, pauses and seeks go through Enter, which raises take_: a playback with
 * an older number ends at its next update, unless it is only letting a finished clip ring out.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/resources/fields.h"

namespace grubbin {

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("group", group);
  fields("volume", volume);
  fields("pitch", pitch);
  fields("loop", loop);
  fields("playOnCreation", playOnCreation);
  fields("spatialBlend", spatialBlend);
  fields("minDistance", minDistance);
  fields("maxDistance", maxDistance);
  fields("spread", spread);
  fields("dopplerLevel", dopplerLevel);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled() || clip.Length() <= 0) return Stop();
  playing_ = clip;
  // A position set by Seek since the last advance is kept.
  if (!sought_) time_ = 0;
  Enter(State::Playing);
}

void AudioSource::Stop() {
  time_ = 0;
  sought_ = false;
  Enter(State::Stopped);
}

void AudioSource::Pause() {
  if (state_ == State::Playing) Enter(State::Paused);
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) Enter(State::Playing);
}

void AudioSource::Seek(float seconds) {
  time_ = seconds > 0 ? seconds : 0;
  sought_ = true;
  // Entering the same state again makes a playing source begin a new playback at the new place.
  Enter(state_);
}

void AudioSource::OnEnabled() {
  if (playOnCreation) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Enter(State state) {
  state_ = state;
  ++take_;
  if (state == State::Playing) Audio::Begin(*this);
}

void AudioSource::Advance(float seconds) {
  sought_ = false;
  time_ += seconds;
  if (time_ < playing_.Length()) return;
  if (loop) {
    // Keeps the overshoot: 2.05 s in a clip of 2 s goes on at 0.05 s.
    time_ = std::fmod(time_, playing_.Length());
  } else {
    Stop();
  }
}

}  // namespace grubbin
