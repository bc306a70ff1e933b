#include "engine/services/service_settings.h"

#include <cstdlib>

namespace grubbin {

std::filesystem::path ServiceSettings::DefaultDataFolder() {
  // A relative data home is invalid by the desktop convention, and would move the saves with the working folder.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
    return std::filesystem::path(dataHome) / "grubbin";
  }
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/grubbin";
  throw std::runtime_error("There is no home folder for saved games. Name a folder with --data-dir.");
}

}  // namespace grubbin
