#include "engine/services/folder_cloud_saves.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/services/file_descriptor.h"
#include "engine/services/system_desktop.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

/// No saved game has it in its name, and synchronisers commonly pass over files that end with it.
constexpr char kDraftMark = '~';
/// The names of a publish under way, so that a later start finishes one that was broken off.
constexpr std::string_view kPublishing = "~publishing";

fs::path DraftOf(const fs::path& file) { return file.string() + kDraftMark; }

std::optional<std::string> ReadOrEmpty(const fs::path& file) {
  // Neither a link nor a pipe: under a saved game's name lies that game, or nothing.
  const FileDescriptor input(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!input) return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
  struct stat status{};
  if (fstat(input.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  if (static_cast<std::uintmax_t>(status.st_size) > CloudSaves::kLargestData) return std::nullopt;

  std::string data(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t read = ::read(input.Get(), data.data() + done, data.size() - done);
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) return std::nullopt;
    done += static_cast<std::size_t>(read);
  }
  return data;
}

bool WriteToDisk(const fs::path& file, const std::string& data) {
  const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  return output && write(output.Get(), data.data(), data.size()) == std::ssize(data) && fsync(output.Get()) == 0;
}

/// So that the renames outlast a power cut too.
bool SyncFolder(const fs::path& folder) {
  const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory && fsync(directory.Get()) == 0;
}

bool Replace(const fs::path& file, const std::string& data) {
  const fs::path draft = DraftOf(file);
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

bool FolderCloudSaves::FinishPublishing() const {
  const fs::path list = folder_ / kPublishing;
  const std::optional<std::string> names = ReadOrEmpty(list);
  if (!names) return false;
  if (names->empty()) return true;
  // The list is written only once every draft is whole, so what it names can only go forward.
  for (const std::string& name : Split(*names, '\n')) {
    if (!IsValidName(name)) continue;
    const fs::path file = folder_ / name;
    if (std::rename(DraftOf(file).c_str(), file.c_str()) != 0 && errno != ENOENT) return false;
  }
  return SyncFolder(folder_) && unlink(list.c_str()) == 0;
}

bool FolderCloudSaves::IsReady() const {
  // A folder that has vanished must not read as a cloud in which every slot is empty, nor one whose last publish
  // cannot be finished as a mix of two sends.
  std::error_code error;
  return signedIn_ && fs::is_directory(folder_, error) && FinishPublishing();
}

bool FolderCloudSaves::CanOpen(const std::string& name) const { return IsValidName(name) && IsReady(); }

void FolderCloudSaves::RemoveStrayDrafts() const {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().filename().string().ends_with(kDraftMark) && !entry.is_directory(error)) {
      fs::remove(entry.path(), error);
    }
  }
}

void FolderCloudSaves::Open(const std::string& name, Completion<bool> done) { done.Post(CanOpen(name)); }

void FolderCloudSaves::Read(const std::string& name, Completion<std::optional<std::string>> done) {
  done.Post(CanOpen(name) ? ReadOrEmpty(folder_ / name) : std::nullopt);
}

void FolderCloudSaves::Write(const std::string& name, const std::string& data, Completion<bool> done) {
  if (!CanOpen(name)) return done.Post(false);
  // The first draft of a send: those of a send that ended before its publish are of no use any more.
  if (drafts_.empty()) RemoveStrayDrafts();
  const fs::path draft = DraftOf(folder_ / name);
  if (!WriteToDisk(draft, data)) {
    unlink(draft.c_str());
    return done.Post(false);
  }
  if (!Contains(drafts_, name)) drafts_.push_back(name);
  done.Post(true);
}

void FolderCloudSaves::Publish(Completion<bool> done) {
  const std::vector<std::string> drafts = std::exchange(drafts_, {});
  if (drafts.empty()) return done.Post(IsReady());
  const fs::path list = folder_ / kPublishing;
  if (!IsReady() || !Replace(list, Join(drafts, "\n")) || !SyncFolder(folder_)) {
    for (const std::string& name : drafts) unlink(DraftOf(folder_ / name).c_str());
    return done.Post(false);
  }
  done.Post(FinishPublishing());
}

void FolderCloudSaves::Discard() {
  for (const std::string& name : std::exchange(drafts_, {})) unlink(DraftOf(folder_ / name).c_str());
}

void FolderCloudSaves::Delete(const std::string& name, Completion<bool> done) {
  done.Post(CanOpen(name) && (unlink((folder_ / name).c_str()) == 0 || errno == ENOENT));
}

void FolderCloudSaves::ShowList() {
  if (signedIn_) SystemDesktop::ShowFolder(folder_);
}

}  // namespace grubbin
