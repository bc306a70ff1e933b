/*
 * Answers from values fixed at compile time, except for the content folders, which depend on where
 * the running program lies.
 */
#include "engine/host/build_info.h"

namespace grubbin::BuildInfo {

std::string_view Version() { return GRUBBIN_VERSION; }

std::filesystem::path SourceFolder() { return GRUBBIN_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return GRUBBIN_BUILD_DIR; }

std::vector<std::filesystem::path> ContentFolders() {
  std::error_code unknown;
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
  // Where the build folder does not exist, the comparison yields false instead of throwing, so the
  // installed content is chosen.
  if (!unknown && !std::filesystem::equivalent(programFolder, BuildFolder(), unknown)) {
    return {programFolder.parent_path() / "share/grubbin/content"};
  }
  return {SourceFolder() / "content", BuildFolder() / "content"};
}

}  // namespace grubbin::BuildInfo
