/*
 * Stores one level in decibels for music and one for sounds, and turns them into factors on
 * request.
 */
#include "engine/audio/mixer.h"

#include "engine/base/per_run.h"

namespace grubbin {
namespace {

struct Levels {
  float music = 0;
  float sounds = 0;
};

PerRun<Levels> levels;

float& LevelOf(std::string_view parameter) {
  if (parameter == Mixer::kMusicVolume) return levels->music;
  if (parameter == Mixer::kSoundsVolume) return levels->sounds;
  throw std::invalid_argument(fmt::format("The mixer has no parameter '{}'", parameter));
}

}  // namespace

void Mixer::SetDecibels(std::string_view parameter, float decibels) { LevelOf(parameter) = decibels; }

float Mixer::Decibels(std::string_view parameter) { return LevelOf(parameter); }

float Mixer::Gain(MixerGroup group) {
  const float decibels = group == MixerGroup::Music ? levels->music : levels->sounds;
  // Every 20 dB is a factor of ten: -20 dB gives 0.1. At kSilentDecibels and below the result is
  // exactly 0, at which a playback gives up its voice.
  return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace grubbin
