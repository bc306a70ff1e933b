#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace grubbin {

/// "" for a file that is not there.
inline std::string ContentsOf(const std::filesystem::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// Each plain file in a folder, not below it, with what it holds.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.is_symlink()) files[entry.path().filename()] = ContentsOf(entry.path());
  }
  return files;
}

/// Every entry in a folder and below it: a file with what it holds, a link with where it leads, anything else by its
/// kind alone.
inline std::map<std::string, std::string> EverythingIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::string& seen = entries[entry.path().lexically_relative(folder)];
    if (entry.is_symlink()) {
      seen = "a link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      seen = "a file of " + ContentsOf(entry.path());
    } else {
      seen = entry.is_directory() ? "a folder" : "something else";
    }
  }
  return entries;
}

/// Makes `to` hold what a synchroniser that passes over names ending in "~" brings from `from`: its plain files, and
/// no longer those that `from` has lost.
inline void SynchroniseWithoutDrafts(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::remove_all(to);
  std::filesystem::create_directories(to);
  for (const auto& [name, data] : FilesIn(from)) {
    if (!name.ends_with('~')) std::ofstream(to / name, std::ios::binary) << data;
  }
}

}  // namespace grubbin
