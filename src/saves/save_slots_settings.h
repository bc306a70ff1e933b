#pragma once

#include <string>
#include <string_view>

#include "core/singleton_behaviour.h"
#include "saves/key_lines.h"

namespace grubbin {

/// Keeps the `GlobalSettings` in their record, which all slots share. The first one of a run reads it.
class SaveSlotsSettings : public SingletonBehaviour<SaveSlotsSettings> {
 public:
  class SettingsSaveData {
   public:
    void SetWithIngameData();
    bool SetWithStringData(std::string_view data);
    std::string MyToString() const { return settingsData.ToText(); }
    /// A number that is damaged or out of range leaves its setting as it is.
    void SetSettingsStates() const;

    KeyLines settingsData;
  };

  void OnCreated() override;

  /// Applies the record, or the system's language where there is none. Only the first call of a run does anything, and
  /// it tells whether it found no record, which the title then writes. A start past the title calls it first.
  static bool RestoreOnce();
  /// With the icon, the write comes once the icon has faded in.
  static void SaveSettings(std::string_view debugLog, bool showSaveIcon = false);
  static void SaveSettingsLocal();
  /// Both tell whether there was a record.
  static bool LoadSettings();
  static bool LoadSettingsLocal();
  static void SetSettingsStates() { settingsDataStored_->SetSettingsStates(); }

  static std::string GetPathToSettings() { return "settings"; }
  static std::string DefaultStringsToString();

 private:
  static inline PerRun<bool> settingsLoaded_{false};
  static inline PerRun<SettingsSaveData> settingsDataStored_;
};

}  // namespace grubbin
