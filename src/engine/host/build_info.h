#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace grubbin::BuildInfo {

std::string_view Version();
/// The checkout that this program was built from.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
/// In the build folder, the authored content and what the build assembled from it; anywhere else, the installed
/// content.
std::vector<std::filesystem::path> ContentFolders();

}  // namespace grubbin::BuildInfo
