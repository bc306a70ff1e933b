#pragma once

#include <filesystem>

#include "engine/services/desktop.h"

namespace grubbin {

/// Reads the locale from the environment and opens things with the desktop's own programs, never through a shell.
class SystemDesktop final : public Desktop {
 public:
  SystemLanguage Language() const override;
  std::chrono::sys_seconds Now() const override;
  void OpenWebAddress(const std::string& address) override;

  static void ShowFolder(const std::filesystem::path& folder);
};

}  // namespace grubbin
