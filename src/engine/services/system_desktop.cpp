/*
 * Finds the player's language from the locale variables, reads the clock, and hands web addresses
 * and folders to SDL to open. The locale is cut down to language and region and looked up in a
 * table, with English for whatever is not there. Addresses must pass a check of their scheme
 * first; a failure to open is logged, not returned.
 */
#include "engine/services/system_desktop.h"

#include <cstdlib>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/base/log.h"

namespace grubbin {
namespace {

/// The first match counts, so a region stands before its bare language.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"uk", SystemLanguage::Ukrainian},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh_MO", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
};

/// The locale of messages, such as "pt_BR.UTF-8", from the variables in their usual order of rank.
std::string_view MessageLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset, so the next in rank is asked.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

void OpenOutside(const std::string& target) {
  if (SDL_OpenURL(target.c_str()) != 0) LogError("Cannot open {}: {}", target, SDL_GetError());
}

}  // namespace

std::chrono::sys_seconds SystemDesktop::Now() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

SystemLanguage SystemDesktop::Language() const {
  const std::string_view locale = MessageLocale();
  // "pt_BR.UTF-8" gives "pt_BR" here and "pt" below, which finds Portuguese. Where no mark is
  // found, the whole text is kept.
  const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view bare = withRegion.substr(0, withRegion.find('_'));
  for (const auto& [name, language] : kLocales) {
    if (name == withRegion || name == bare) return language;
  }
  return SystemLanguage::English;
}

void SystemDesktop::OpenWebAddress(const std::string& address) {
  if (address.starts_with("https://") || address.starts_with("http://")) {
    OpenOutside(address);
  } else {
    LogError("'{}' is not a web address", address);
  }
}

void SystemDesktop::ShowFolder(const std::filesystem::path& folder) { OpenOutside(std::filesystem::absolute(folder)); }

}  // namespace grubbin
