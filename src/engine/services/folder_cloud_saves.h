#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/services/cloud_saves.h"

namespace grubbin {

/// One file for each saved game, in a folder that the player may have synchronised. Whatever synchronises it also
/// settles conflicts, so the game sees none. With no folder, signing in fails. A draft lies beside its file, under
/// the name with a "~" added, until it is published.
class FolderCloudSaves final : public CloudSaves {
 public:
  explicit FolderCloudSaves(std::filesystem::path folder) : folder_(std::move(folder)) {}

  static bool IsValidName(std::string_view name);

  void SignIn(Completion<bool> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  std::string UserName() const override;

  /// For writing also over a torn publish, which a send replaces whole.
  void Open(const std::string& name, CloudAccess access, Completion<bool> done) override;
  void Read(const std::string& name, Completion<std::optional<std::string>> done) override;
  /// Refuses data larger than `kLargestData`, which no reader would take.
  void Write(const std::string& name, const std::string& data, Completion<bool> done) override;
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

  /// Finishes a publish that was broken off, when this machine has all that it still needs: the drafts that were not
  /// renamed yet. Otherwise the folder is left as it is, and stays unready.
  void FinishPublishing();
  /// Only looks: signed in, the folder there, and no publish under way.
  bool IsReady() const;
  bool CanOpen(const std::string& name) const { return IsValidName(name) && IsReady(); }
  /// Only looks: a publish under way here whose records have not all reached this machine.
  bool HoldsTornPublish() const;
  /// As `CanOpen`, and also over a torn publish, which a send replaces.
  bool CanWrite(const std::string& name) const;
  void RemoveStrayDrafts() const;

  std::filesystem::path folder_;
  /// Written since the last publish, in order.
  std::vector<Draft> drafts_;
  bool signedIn_ = false;
};

}  // namespace grubbin
