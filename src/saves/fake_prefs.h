#pragma once

#include <string>
#include <string_view>

/// Every record is read and written through here. A change shows at once, and lasts once it is saved.
namespace grubbin::FakePrefs {

/// Commits all changes or none. A failure is logged, and the changes wait for the next commit. In play the player is
/// told when saving starts to fail, and when it works again.
bool Save();
/// The changes since the last save that worked are not stored yet.
bool LastSaveFailed();
/// After a save that the player asked for: false when it failed, which is then told again in play.
bool SavedAsAsked();
/// Before a game starts: saves that still fail are told again there.
void BeginGame();
void DeleteAll();
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void SetString(const std::string& key, std::string value);
std::string GetString(const std::string& key, std::string_view defaultValue = "");

}  // namespace grubbin::FakePrefs
