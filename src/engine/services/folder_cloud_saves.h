#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/cloud_saves.h"
#include "engine/services/file_descriptor.h"

namespace grubbin {

/// One file for each saved game, in a folder that the player may have synchronised. Whatever synchronises it also
/// settles conflicts, so the game sees none. With no folder, signing in fails. A draft lies beside its file, under
/// the name with a "~" added, until it is published. The folder may hold the player's own files too: only the game's
/// records, their drafts and the list of a publish are ever touched.
///
/// A transfer holds the folder from its first step until its publish or discard, so that a second game using the same
/// folder neither takes over the drafts of the first nor reads a mix of two sends: its steps fail meanwhile.
class FolderCloudSaves final : public CloudSaves {
 public:
  /// Tells the names of the game's records from any other.
  using IsRecord = std::function<bool(std::string_view name)>;
  /// Makes the renames in a folder last, as `fsync` on it does, with its result and `errno`.
  using SyncDirectory = std::function<int(int descriptor)>;

  /// With no `isRecord`, a send clears no drafts of records but its own. `storeFolder` is the one that the game's store
  /// holds, if any: the player may give it for the cloud too.
  explicit FolderCloudSaves(std::filesystem::path folder, IsRecord isRecord = {},
                            std::filesystem::path storeFolder = {}, SyncDirectory syncDirectory = fsync)
      : folder_(std::move(folder)),
        isRecord_(std::move(isRecord)),
        storeFolder_(std::move(storeFolder)),
        syncDirectory_(std::move(syncDirectory)) {}

  static bool IsValidName(std::string_view name);

  void SignIn(Completion<bool> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  std::string UserName() const override;

  /// For writing also over a torn publish, which a send replaces whole.
  void Open(const std::string& name, CloudAccess access, Completion<bool> done) override;
  void Read(const std::string& name, Completion<std::optional<std::string>> done) override;
  /// Refuses data larger than `kLargestData`, which no reader would take.
  void Write(const std::string& name, const std::string& data, Completion<bool> done) override;
  /// Lets go of the folder, as `Discard` does.
  void Publish(Completion<bool> done) override;
  void Discard() override;
  void Delete(const std::string& name, Completion<bool> done) override;
  void ShowList() override;

  /// Tells one record's data from any other's, so that a reader can see which of a publish's records have reached it.
  struct Fingerprint {
    static Fingerprint Of(std::string_view data);
    bool operator==(const Fingerprint&) const = default;

    std::uint64_t size = 0;
    std::uint32_t digest = 0;
  };

 private:
  struct Draft {
    std::string name;
    Fingerprint fingerprint;
  };

  /// How far `FinishPublishing` came.
  struct Finishing {
    /// No list is left.
    bool finished = true;
    int renamed = 0;
  };

  /// False while another game holds the folder, or when there is no folder to hold.
  bool Hold();
  /// The store's lock on it keeps every other game out already, and a lock of the cloud's own would find it taken.
  bool IsStoreFolder() const;
  /// Finishes a publish that was broken off, when this machine has all that it still needs: the drafts that were not
  /// renamed yet. Otherwise the folder is left as it is, and stays unready.
  Finishing FinishPublishing();
  /// A send that fails before any of its records is in place leaves the folder as it found it.
  bool PublishDrafts(const std::vector<Draft>& drafts);
  /// So that the renames outlast a power cut too.
  bool SyncFolder() const;
  /// Only looks: signed in, the folder there, and no publish under way.
  bool IsReady() const;
  bool CanOpen(const std::string& name) const { return IsValidName(name) && IsReady(); }
  /// Only looks: a publish under way here whose records have not all reached this machine.
  bool HoldsTornPublish() const;
  /// As `CanOpen`, and also over a torn publish, which a send replaces.
  bool CanWrite(const std::string& name) const;
  void RemoveStrayDrafts() const;
  void Remove(const std::vector<Draft>& drafts) const;

  std::filesystem::path folder_;
  IsRecord isRecord_;
  std::filesystem::path storeFolder_;
  SyncDirectory syncDirectory_;
  /// The folder itself, locked while this game holds it, unless its store holds it already.
  std::optional<FileDescriptor> hold_;
  /// Written since the last publish, in order.
  std::vector<Draft> drafts_;
  bool signedIn_ = false;
};

}  // namespace grubbin
