#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace grubbin {

/// "" for a file that is not there.
inline std::string ContentsOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace grubbin
