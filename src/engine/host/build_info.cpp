#include "engine/host/build_info.h"

namespace grubbin::BuildInfo {

std::string_view Version() { return GRUBBIN_VERSION; }

std::filesystem::path SourceFolder() { return GRUBBIN_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return GRUBBIN_BUILD_DIR; }

std::vector<std::filesystem::path> ContentFolders() { return {SourceFolder() / "content", BuildFolder() / "content"}; }

}  // namespace grubbin::BuildInfo
