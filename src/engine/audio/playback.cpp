#include "engine/audio/playback.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"

namespace grubbin {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kSpeedOfSound = 343;
constexpr float kSpreadAllAround = 180;
// Even a sound at the edge of hearing stays a little in the other ear.
constexpr float kWidestPan = 0.5f;

float PitchOf(const AudioSource& source) { return std::max(kLowestPitch, source.pitch); }

float RollOff(const AudioSource& source, float distance) {
  if (distance <= source.minDistance) return 1;
  if (distance >= source.maxDistance) return 0;
  return (source.maxDistance - distance) / (source.maxDistance - source.minDistance);
}

// By how far it is to the side, not by the angle: a sound beside the listener would jump from ear to ear.
float Pan(const AudioSource& source, float sideways) {
  if (source.maxDistance <= 0) return 0;
  return std::clamp(sideways / source.maxDistance, -kWidestPan, kWidestPan) *
         (1 - Clamp01(source.spread / kSpreadAllAround));
}

// Anything faster than this is a teleport, which has no pitch.
float DopplerFactor(float speedAway) {
  return std::abs(speedAway) < kSpeedOfSound / 4 ? kSpeedOfSound / (kSpeedOfSound + speedAway) : 1;
}

}  // namespace

Playback::Playback(AudioSource& source) : source_(&source), take_(source.take_) {}

bool Playback::Update(AudioDevice* device) {
  // The device runs a little behind the frame clock, so a clip that ends by itself keeps its voice for the tail.
  if (ringingOut_) {
    if (!voice_->IsSounding()) return false;
    voice_->Update(mix_);
    return true;
  }
  if (!source_ || source_->take_ != take_) return false;

  AudioSource& source = *source_;
  if (device && (source.loop || source.time_ < source.playing_.Length())) {
    mix_ = Mix(source);
    if (!(mix_.gain > 0)) {
      voice_.reset();
    } else if (!voice_) {
      voice_ = device->LendVoice(source.playing_, source.time_);
    }
    if (voice_) voice_->Update(mix_);
  }
  source.Advance(kFrameTime * PitchOf(source));
  ringingOut_ = !source.IsPlaying() && voice_;
  return source.IsPlaying() || ringingOut_;
}

VoiceMix Playback::Mix(const AudioSource& source) {
  VoiceMix mix{
      .gain = Clamp01(source.volume) * Mixer::Gain(source.group), .pitch = PitchOf(source), .loop = source.loop};
  const float blend = Clamp01(source.spatialBlend);
  const std::optional<Vec3> listener = AudioListener::ActivePosition();
  if (!listener || blend == 0) return mix;

  const Vec3 offset = source.GetNode().Position3() - *listener;
  const float distance = glm::length(offset);
  const float speedAway = (distance - lastDistance_.value_or(distance)) / kFrameTime;
  lastDistance_ = distance;
  mix.gain *= Lerp(1.0f, RollOff(source, distance), blend);
  mix.pan = Pan(source, offset.x) * blend;
  mix.pitch *= DopplerFactor(speedAway * source.dopplerLevel * blend);
  return mix;
}

}  // namespace grubbin
