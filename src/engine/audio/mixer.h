#pragma once

#include <string_view>

namespace grubbin {

enum class MixerGroup { Music, Sounds };

/// The two volume controls that every sound passes through. They last for the whole run, across scenes.
class Mixer {
 public:
  static constexpr std::string_view kMusicVolume = "musicVol";
  static constexpr std::string_view kSoundsVolume = "soundsVol";
  static constexpr float kSilentDecibels = -80;

  /// 0 dB, the level at the start, leaves sounds as they are. An unknown parameter throws.
  static void SetDecibels(std::string_view parameter, float decibels);
  static float Decibels(std::string_view parameter);

  /// The group's level as a factor.
  static float Gain(MixerGroup group);
};

}  // namespace grubbin
