#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/input_type.h"

namespace grubbin {

enum class GDPRConsent { Unset, Accept, Deny };

/// The columns of the text table, in order.
inline constexpr std::array<std::string_view, 12> kLanguages{"en",    "de", "it",    "jp", "kr",      "pl",
                                                             "pt_br", "ru", "es_eu", "ua", "ch_simp", "ch_trad"};
inline constexpr std::string_view kDefaultLanguage = kLanguages.front();

/// The player's settings for this run. They act at once; storing them is `SaveSlotsSettings`' job.
class GlobalSettings {
 public:
  static const std::string& Language();
  /// One that the game does not have gives way to the default.
  static void SetLanguage(std::string_view language);

  static GDPRConsent AdsConsent();
  static void SetAdsConsent(GDPRConsent consent);

  static InputType ControlsType();
  /// A type that is not offered gives way to the first that is.
  static void SetControlsType(InputType type);

  /// From 0 to 1.
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float SoundsVolume();
  static void SetSoundsVolume(float volume);

  /// The mixer's level in decibels.
  static float GetLogharitmicVolumeWith(float volume);
};

}  // namespace grubbin
