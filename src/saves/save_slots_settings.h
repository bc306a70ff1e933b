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

  /// With the icon, the write comes once the icon has faded in.
  static void SaveSettings(std::string_view debugLog, bool showSaveIcon = false);
  static void SaveSettingsLocal();
  /// Both tell whether there was a record.
  bool LoadSettings();
  bool LoadSettingsLocal();
  void SetSettingsStates() const { settingsDataStored_.SetSettingsStates(); }

  static std::string GetPathToSettings() { return "settings"; }
  static std::string DefaultStringsToString();

 private:
  static inline PerRun<bool> settingsLoaded_{false};

  SettingsSaveData settingsDataStored_;
};

}  // namespace grubbin
