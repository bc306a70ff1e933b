#include "engine/services/folder_cloud_saves.h"

#include <fstream>

#include <fcntl.h>
#include <pwd.h>

#include "engine/services/file_descriptor.h"
#include "engine/services/system_desktop.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadOrEmpty(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error == std::errc::no_such_file_or_directory) return "";
  if (error) return std::nullopt;

  std::string data(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(data.data(), std::ssize(data))) return std::nullopt;
  return data;
}

bool WriteToDisk(const fs::path& file, const std::string& data) {
  const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  return output && write(output.Get(), data.data(), data.size()) == std::ssize(data) && fsync(output.Get()) == 0;
}

bool Replace(const fs::path& file, const std::string& data) {
  // No saved game has a "~" in its name, and synchronisers commonly pass such files over.
  const fs::path draft = file.string() + "~";
  if (WriteToDisk(draft, data) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

}  // namespace

bool FolderCloudSaves::IsValidName(std::string_view name) {
  constexpr std::string_view kAllowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
  return !name.empty() && name != "." && name != ".." && name.find_first_not_of(kAllowed) == std::string_view::npos;
}

void FolderCloudSaves::SignIn(Completion<bool> done) {
  // Only the last folder is made: a missing parent is more likely a drive that is not mounted than an empty cloud.
  std::error_code error;
  fs::create_directory(folder_, error);
  signedIn_ = fs::is_directory(folder_, error);
  done.Post(signedIn_);
}

std::string FolderCloudSaves::UserName() const {
  if (!signedIn_) return "";
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : std::to_string(getuid());
}

bool FolderCloudSaves::CanOpen(const std::string& name) const {
  // A folder that has vanished must not read as a cloud in which every slot is empty.
  std::error_code error;
  return signedIn_ && IsValidName(name) && fs::is_directory(folder_, error);
}

void FolderCloudSaves::Open(const std::string& name, Completion<bool> done) { done.Post(CanOpen(name)); }

void FolderCloudSaves::Read(const std::string& name, Completion<std::optional<std::string>> done) {
  done.Post(CanOpen(name) ? ReadOrEmpty(folder_ / name) : std::nullopt);
}

void FolderCloudSaves::Write(const std::string& name, const std::string& data, Completion<bool> done) {
  done.Post(CanOpen(name) && Replace(folder_ / name, data));
}

void FolderCloudSaves::Delete(const std::string& name, Completion<bool> done) {
  done.Post(CanOpen(name) && (unlink((folder_ / name).c_str()) == 0 || errno == ENOENT));
}

void FolderCloudSaves::ShowList() {
  if (signedIn_) SystemDesktop::ShowFolder(folder_);
}

}  // namespace grubbin
