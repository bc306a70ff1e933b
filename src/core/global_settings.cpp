/*
 * Holds the player's settings in one per-run record and passes changes on to the systems that use
 * them. Setters replace unsupported languages and input types before storing them, so getters
 * return the value actually in force. Volumes are stored on a linear scale and converted to
 * decibels just before they reach the mixer.
 */
#include "core/global_settings.h"

#include "core/input_manager.h"
#include "engine/audio/mixer.h"
#include "engine/text/text.h"
#include "world/world_chambers.h"

namespace grubbin {
namespace {

struct Settings {
  GDPRConsent adsConsent = GDPRConsent::Unset;
  std::string language{kDefaultLanguage};
  InputType controlsType = InputType::Touch;
  float musicVolume = 1;
  float soundsVolume = 1;
};

// Kept per run, so a new run begins with the defaults above.
PerRun<Settings> settings;

bool IsMusicMutedForDevelopers() {
  // The chambers may not exist yet, for instance before a world is loaded, and then nothing is
  // muted.
  const Ref<WorldChambers> chambers = WorldChambers::DoesInstanceExist();
  return chambers && chambers->debugRun && chambers->debugMuteMusic;
}

}  // namespace

const std::string& GlobalSettings::Language() { return settings->language; }

// Every text would show as missing in a language that the table has no column for.
void GlobalSettings::SetLanguage(std::string_view language) {
  if (std::ranges::find(kLanguages, language) == kLanguages.end()) {
    LogError("The game has no language '{}'; it speaks {} instead", language, kDefaultLanguage);
    language = kDefaultLanguage;
  }
  // Stored as well as handed to Text, because components such as RichTextReloadText compare
  // against Language() to notice a change.
  settings->language = language;
  Text::SetLanguage(language);
}

GDPRConsent GlobalSettings::AdsConsent() { return settings->adsConsent; }

void GlobalSettings::SetAdsConsent(GDPRConsent consent) { settings->adsConsent = consent; }

InputType GlobalSettings::ControlsType() { return settings->controlsType; }

void GlobalSettings::SetControlsType(InputType type) {
  // The fallback takes the first offered type, so the list of input types must not be empty.
  settings->controlsType = InputManager::DoInputTypeExist(type) ? type : InputManager::GetInputTypes().front();
  LogError("controlsType = inputType = {}", EnumName(settings->controlsType));
  // Without an input manager the choice is only stored.
  if (const auto input = InputManager::DoesInstanceExist()) input->inputType = settings->controlsType;
}

float GlobalSettings::MusicVolume() { return settings->musicVolume; }

// Both volumes go straight to the mixer, which is the engine's and not the world's, so that the title's music
// follows the slider as it moves.
void GlobalSettings::SetMusicVolume(float volume) {
  // The muting is decided at each call and stored, so MusicVolume() then reports 0 as well.
  settings->musicVolume = IsMusicMutedForDevelopers() ? 0 : volume;
  Mixer::SetDecibels(Mixer::kMusicVolume, GetLogharitmicVolumeWith(settings->musicVolume));
}

float GlobalSettings::SoundsVolume() { return settings->soundsVolume; }

void GlobalSettings::SetSoundsVolume(float volume) {
  settings->soundsVolume = volume;
  Mixer::SetDecibels(Mixer::kSoundsVolume, GetLogharitmicVolumeWith(volume));
}

float GlobalSettings::GetLogharitmicVolumeWith(float volume) {
  constexpr float kSilence = 0.0001f;
  // 1 gives 0 dB, 0.5 about -6 dB, and 0 is raised to 0.0001, which gives -80 dB. Without that
  // floor the logarithm of 0 would be minus infinity.
  return 20 * std::log10(std::max(kSilence, volume));
}

}  // namespace grubbin
