/*
 * Copies the settings between `GlobalSettings` and a text record of key lines in `FakePrefs`.
 * Saving builds a fresh `SettingsSaveData` from the live values and writes its text. Loading fills
 * the shared `settingsDataStored_` from the record, or from the default text, and then applies it
 * to `GlobalSettings`. `RestoreOnce` guards the first load with a per-run flag, and `OnCreated`
 * writes a record when that load found none.
 */
#include "saves/save_slots_settings.h"

#include "core/global_settings.h"
#include "core/input_manager.h"
#include "engine/services/desktop.h"
#include "engine/services/services.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_manager.h"

namespace grubbin {
namespace {

// `SystemLanguage` lists the languages in the order of the text table's columns.
static_assert(kLanguages.size() == static_cast<std::size_t>(SystemLanguage::ChineseTraditional) + 1);

/// As short as it can be, and never with an exponent, which the reader refuses.
std::string VolumeText(float volume) {
  std::string text = fmt::format("{:.6f}", volume);
  // The point stops the erasing, so whole digits survive: 0.5 goes from "0.500000" to "0.5", and 1
  // from "1.000000" to "1." and, with the point dropped, to "1".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

// `last` must be the enum's highest enumerator, since it is the upper bound of the numbers that
// are cast.
template <class Enum>
std::optional<Enum> FirstEnumerator(const KeyLines& lines, std::string_view key, Enum last) {
  const std::optional<int> number = lines.FirstInt(key, 0, static_cast<int>(last));
  return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace

void SaveSlotsSettings::SettingsSaveData::SetWithIngameData() {
  settingsData.clear();
  settingsData.Add("language", GlobalSettings::Language());
  settingsData.Add("musicVolume", VolumeText(GlobalSettings::MusicVolume()));
  settingsData.Add("soundsVolume", VolumeText(GlobalSettings::SoundsVolume()));
  settingsData.Add("adsConsent", std::to_string(static_cast<int>(GlobalSettings::AdsConsent())));
  settingsData.Add("controlsType", std::to_string(static_cast<int>(GlobalSettings::ControlsType())));
}

// The old lines are gone before the first new one is read, so after a false result `settingsData`
// may hold just the lines ahead of the failure. `LoadSettingsLocal` then refills it with the
// defaults.
bool SaveSlotsSettings::SettingsSaveData::SetWithStringData(std::string_view data) try {
  settingsData.clear();
  for (const std::string& line : SplitLines(data)) settingsData.AddLine(line);
  return true;
} catch (const std::exception& error) {
  LogError("SaveSlotSettings SetWithStringData exception:{}", error.what());
  return false;
}

// Each line counts on its own. The default text has no volumes and no consent, so applying it
// leaves those live values alone.
void SaveSlotsSettings::SettingsSaveData::SetSettingsStates() const {
  if (const auto language = settingsData.First("language")) GlobalSettings::SetLanguage(*language);
  if (const auto volume = settingsData.FirstFloat("musicVolume", 0, 1)) GlobalSettings::SetMusicVolume(*volume);
  if (const auto volume = settingsData.FirstFloat("soundsVolume", 0, 1)) GlobalSettings::SetSoundsVolume(*volume);
  if (const auto consent = FirstEnumerator(settingsData, "adsConsent", GDPRConsent::Deny)) {
    GlobalSettings::SetAdsConsent(*consent);
  }
  if (const auto type = FirstEnumerator(settingsData, "controlsType", InputType::KeyboardMouse)) {
    LogError("settingsData.ContainsKey(controlsType): {}", static_cast<int>(*type));
    GlobalSettings::SetControlsType(*type);
  }
}

void SaveSlotsSettings::OnCreated() {
  SingletonBehaviour::OnCreated();
  if (!RestoreOnce()) return;
  LogError("settings default");
  SaveSettings("SaveSlotsSettings awake");
}

bool SaveSlotsSettings::RestoreOnce() {
  if (std::exchange(*settingsLoaded_, true)) return false;
  // Set ahead of the load, so that a readable `controlsType` line replaces it.
  GlobalSettings::SetControlsType(InputManager::GetInputTypes().front());
  if (LoadSettings()) return false;
  // The load has just applied the default text with its "en"; the system's language now takes its
  // place.
  GlobalSettings::SetLanguage(kLanguages.at(static_cast<std::size_t>(Services::GetDesktop().Language())));
  return true;
}

void SaveSlotsSettings::SaveSettings(std::string_view debugLog, bool showSaveIcon) {
  LogInfo("Saving the settings: {}", debugLog);
  if (showSaveIcon) {
    // The live values are read when the callback runs, not here, so a change made in between is
    // saved too.
    SaveSlotsManager::Instance()->StartSavingIcon(SaveSettingsLocal);
  } else {
    SaveSettingsLocal();
  }
}

void SaveSlotsSettings::SaveSettingsLocal() {
  SettingsSaveData live;
  live.SetWithIngameData();
  FakePrefs::SetString(GetPathToSettings(), live.MyToString());
  FakePrefs::Save();
}

bool SaveSlotsSettings::LoadSettings() {
  const bool found = LoadSettingsLocal();
  SetSettingsStates();
  return found;
}

bool SaveSlotsSettings::LoadSettingsLocal() {
  const bool found = FakePrefs::HasKey(GetPathToSettings());
  // A record that cannot be parsed also gives the defaults but still counts as found, so
  // `RestoreOnce` then keeps their language.
  if (!found || !settingsDataStored_->SetWithStringData(FakePrefs::GetString(GetPathToSettings()))) {
    settingsDataStored_->SetWithStringData(DefaultStringsToString());
  }
  return found;
}

std::string SaveSlotsSettings::DefaultStringsToString() {
  LogError("default settings");
  return "language=en\ncontrolsType=2\n";
}

}  // namespace grubbin
