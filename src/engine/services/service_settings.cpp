#include "engine/services/service_settings.h"

#include <cstdlib>

namespace grubbin {
namespace {

bool IsAbsolute(const char* folder) { return folder && *folder == '/'; }

}  // namespace

std::filesystem::path ServiceSettings::DefaultDataFolder() {
  // A relative folder would move the saves with the working folder; the desktop convention calls a relative data home
  // invalid, and a relative home is no better.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); IsAbsolute(dataHome))
    return std::filesystem::path(dataHome) / "grubbin";
  if (const char* home = std::getenv("HOME"); IsAbsolute(home))
    return std::filesystem::path(home) / ".local/share/grubbin";
  throw std::runtime_error("There is no home folder for saved games. Name a folder with --data-dir.");
}

}  // namespace grubbin
