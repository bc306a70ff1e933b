#include "engine/services/folder_cloud_saves.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <zlib.h>

#include <limits>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services/system_desktop.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

/// No saved game has it in its name, and synchronisers commonly pass over files that end with it.
constexpr char kDraftMark = '~';
/// The names of a publish under way, so that a later start finishes one that was broken off.
constexpr std::string_view kPublishing = "~publishing";

fs::path DraftOf(const fs::path& file) { return file.string() + kDraftMark; }

/// None for a file that cannot be read, and `whenAbsent` when there is none.
std::optional<std::string> ReadPlainFile(const fs::path& file, const std::optional<std::string>& whenAbsent) {
  // Neither a link nor a pipe: under a saved game's name lies that game, or nothing.
  const FileDescriptor input(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!input) return errno == ENOENT ? whenAbsent : std::nullopt;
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

std::optional<std::string> ReadOrEmpty(const fs::path& file) { return ReadPlainFile(file, ""); }

bool WriteToDisk(const fs::path& file, const std::string& data) {
  const FileDescriptor output(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  return output && write(output.Get(), data.data(), data.size()) == std::ssize(data) && fsync(output.Get()) == 0;
}

bool Replace(const fs::path& file, const std::string& data) {
  const fs::path draft = DraftOf(file);
  if (WriteToDisk(draft, data) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

using Fingerprint = FolderCloudSaves::Fingerprint;

/// One line of the list of a publish.
struct Listed {
  /// A line that names no fingerprint takes its record as it is found.
  bool Matches(std::string_view data) const { return !fingerprint || *fingerprint == Fingerprint::Of(data); }

  std::string name;
  std::optional<Fingerprint> fingerprint;
};

std::string ListLine(const std::string& name, const Fingerprint& fingerprint) {
  return fmt::format("{} {} {}\n", name, fingerprint.size, fingerprint.digest);
}

/// A folder under its name, as the player may have one, would stop a publish after other records went in place, where
/// they cannot be taken back.
bool CanGoInPlace(const fs::path& file) {
  std::error_code error;
  return !fs::is_directory(fs::symlink_status(file, error));
}

/// Puts back the list that was there, or none.
void PutBack(const fs::path& list, const std::string& before) {
  if (before.empty()) {
    unlink(list.c_str());
  } else {
    Replace(list, before);
  }
}

/// None when any line is damaged.
std::optional<std::vector<Listed>> ParseList(std::string_view text) {
  std::vector<Listed> listed;
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string> parts = Split(line, ' ');
    if (!FolderCloudSaves::IsValidName(parts[0])) return std::nullopt;
    if (parts.size() == 1) {
      listed.push_back({parts[0], std::nullopt});
      continue;
    }
    const std::optional<std::uint64_t> size = parts.size() == 3 ? TryParseUnsigned(parts[1]) : std::nullopt;
    const std::optional<std::uint64_t> digest = parts.size() == 3 ? TryParseUnsigned(parts[2]) : std::nullopt;
    if (!size || !digest || *digest > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    listed.push_back({parts[0], Fingerprint{*size, static_cast<std::uint32_t>(*digest)}});
  }
  return listed;
}

/// Where a listed record of a publish is in a folder.
enum class Arrival { Renamed, Drafted, Missing };

Arrival ArrivalOf(const fs::path& folder, const Listed& record) {
  const fs::path file = folder / record.name;
  const std::optional<std::string> draft = ReadPlainFile(DraftOf(file), std::nullopt);
  if (draft && record.Matches(*draft)) return Arrival::Drafted;
  const std::optional<std::string> published = ReadOrEmpty(file);
  return published && record.Matches(*published) ? Arrival::Renamed : Arrival::Missing;
}

}  // namespace

FolderCloudSaves::Fingerprint FolderCloudSaves::Fingerprint::Of(std::string_view data) {
  // Against another send's record, not against tampering: a checksum is enough.
  const auto digest = crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()), data.size());
  return {data.size(), static_cast<std::uint32_t>(digest)};
}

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

bool FolderCloudSaves::Hold() {
  if (hold_) return true;
  if (!signedIn_) return false;
  hold_.emplace(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A file system that cannot lock keeps no other game's lock either.
  if (*hold_ && (IsStoreFolder() || flock(hold_->Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)) return true;
  if (*hold_) LogWarning("Another game is using the cloud folder");
  hold_.reset();
  return false;
}

bool FolderCloudSaves::IsStoreFolder() const {
  std::error_code error;
  return !storeFolder_.empty() && fs::equivalent(folder_, storeFolder_, error);
}

bool FolderCloudSaves::SyncFolder() const {
  const FileDescriptor directory(open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder at all, and say so: there the renames last as well as they ever do.
  return directory && (syncDirectory_(directory.Get()) == 0 || errno == EINVAL);
}

FolderCloudSaves::Finishing FolderCloudSaves::FinishPublishing() {
  const fs::path list = folder_ / kPublishing;
  const std::optional<std::string> text = ReadOrEmpty(list);
  if (!text) return {.finished = false};
  if (text->empty()) return {};
  const std::optional<std::vector<Listed>> listed = ParseList(*text);
  if (!listed) {
    LogWarning("The list of the cloud folder's last send is damaged");
    return {.finished = false};
  }

  std::vector<std::string> drafted;
  for (const Listed& record : *listed) {
    switch (ArrivalOf(folder_, record)) {
      case Arrival::Renamed: break;
      case Arrival::Drafted: drafted.push_back(record.name); break;
      case Arrival::Missing:
        // Seen from another machine, to which the drafts never come: finishing here would mix the two sends, and
        // removing the list would hide, there and on the sending machine, that the folder is torn.
        LogWarning("The cloud folder's last send is not whole here: {} has not arrived", record.name);
        return {.finished = false};
    }
  }
  Finishing finishing{.finished = false};
  for (const std::string& name : drafted) {
    const fs::path file = folder_ / name;
    if (std::rename(DraftOf(file).c_str(), file.c_str()) != 0) return finishing;
    ++finishing.renamed;
  }
  finishing.finished = SyncFolder() && unlink(list.c_str()) == 0;
  return finishing;
}

bool FolderCloudSaves::HoldsTornPublish() const {
  const std::optional<std::string> text = ReadOrEmpty(folder_ / kPublishing);
  if (!text || text->empty()) return false;
  const std::optional<std::vector<Listed>> listed = ParseList(*text);
  return !listed || std::ranges::any_of(*listed, [this](const Listed& record) {
    return ArrivalOf(folder_, record) == Arrival::Missing;
  });
}

bool FolderCloudSaves::CanWrite(const std::string& name) const {
  // A send puts a whole game of its own in place of a torn one, which this machine could never finish: refusing it
  // would leave the folder unusable here until the machine that has the drafts opens it again.
  std::error_code error;
  return CanOpen(name) || (IsValidName(name) && signedIn_ && fs::is_directory(folder_, error) && HoldsTornPublish());
}

bool FolderCloudSaves::IsReady() const {
  // A folder that has vanished must not read as a cloud in which every slot is empty, nor one with a publish under
  // way as a mix of two sends.
  std::error_code error;
  const std::optional<std::string> list = ReadOrEmpty(folder_ / kPublishing);
  return signedIn_ && fs::is_directory(folder_, error) && list && list->empty();
}

void FolderCloudSaves::RemoveStrayDrafts() const {
  // Whatever else ends with the mark is the player's, as an editor's backup.
  const auto isOwnDraft = [this](std::string_view name) {
    if (!name.ends_with(kDraftMark)) return false;
    name.remove_suffix(1);
    return name == kPublishing || (isRecord_ && isRecord_(name));
  };
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
    if (isOwnDraft(entry.path().filename().string()) && !entry.is_directory(error)) fs::remove(entry.path(), error);
  }
}

void FolderCloudSaves::Remove(const std::vector<Draft>& drafts) const {
  for (const Draft& draft : drafts) unlink(DraftOf(folder_ / draft.name).c_str());
}

void FolderCloudSaves::Open(const std::string& name, CloudAccess access, Completion<bool> done) {
  if (!Hold()) return done.Post(false);
  FinishPublishing();
  done.Post(access == CloudAccess::Write ? CanWrite(name) : CanOpen(name));
}

void FolderCloudSaves::Read(const std::string& name, Completion<std::optional<std::string>> done) {
  if (!Hold()) return done.Post(std::nullopt);
  FinishPublishing();
  done.Post(CanOpen(name) ? ReadOrEmpty(folder_ / name) : std::nullopt);
}

void FolderCloudSaves::Write(const std::string& name, const std::string& data, Completion<bool> done) {
  if (!Hold()) return done.Post(false);
  FinishPublishing();
  const fs::path file = folder_ / name;
  if (!CanWrite(name) || data.size() > kLargestData || !CanGoInPlace(file)) return done.Post(false);
  // The first draft of a send: those of a send that ended before its publish are of no use any more.
  if (drafts_.empty()) RemoveStrayDrafts();
  const fs::path draft = DraftOf(file);
  if (!WriteToDisk(draft, data)) {
    unlink(draft.c_str());
    return done.Post(false);
  }
  const auto written = std::ranges::find(drafts_, name, &Draft::name);
  if (written == drafts_.end()) {
    drafts_.push_back({name, Fingerprint::Of(data)});
  } else {
    written->fingerprint = Fingerprint::Of(data);
  }
  done.Post(true);
}

void FolderCloudSaves::Publish(Completion<bool> done) {
  const std::vector<Draft> drafts = std::exchange(drafts_, {});
  bool published = false;
  if (Hold()) {
    FinishPublishing();
    published = drafts.empty() ? IsReady() : PublishDrafts(drafts);
  }
  hold_.reset();
  done.Post(published);
}

bool FolderCloudSaves::PublishDrafts(const std::vector<Draft>& drafts) {
  const fs::path list = folder_ / kPublishing;
  // Over a torn publish, its list: a send that fails puts it back, so that no load takes what of it is in place.
  const std::string before = ReadOrEmpty(list).value_or("");
  std::string text;
  for (const Draft& draft : drafts) text += ListLine(draft.name, draft.fingerprint);
  if (CanWrite(drafts.front().name) && Replace(list, text)) {
    // Only a list that lasts lets a record go in place: a power cut would leave them mixed, with none to tell.
    const Finishing finishing = SyncFolder() ? FinishPublishing() : Finishing{.finished = false};
    // Once one has gone in place, the drafts finish the rest at the next open.
    if (finishing.finished || finishing.renamed > 0) return IsReady();
    PutBack(list, before);
  }
  Remove(drafts);
  return false;
}

void FolderCloudSaves::Discard() {
  Remove(std::exchange(drafts_, {}));
  hold_.reset();
}

void FolderCloudSaves::Delete(const std::string& name, Completion<bool> done) {
  if (!Hold()) return done.Post(false);
  FinishPublishing();
  done.Post(CanOpen(name) && (unlink((folder_ / name).c_str()) == 0 || errno == ENOENT));
  // A step of its own, unless a send is under way.
  if (drafts_.empty()) hold_.reset();
}

void FolderCloudSaves::ShowList() {
  if (signedIn_) SystemDesktop::ShowFolder(folder_);
}

}  // namespace grubbin
