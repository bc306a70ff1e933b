#pragma once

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

  void Open(const std::string& name, Completion<bool> done) override;
  void Read(const std::string& name, Completion<std::optional<std::string>> done) override;
  void Write(const std::string& name, const std::string& data, Completion<bool> done) override;
  void Publish(Completion<bool> done) override;
  void Discard() override;
  void Delete(const std::string& name, Completion<bool> done) override;
  void ShowList() override;

 private:
  /// Finishes a publish that was broken off, if there is one.
  bool FinishPublishing() const;
  bool IsReady() const;
  bool CanOpen(const std::string& name) const;
  void RemoveStrayDrafts() const;

  std::filesystem::path folder_;
  /// Written since the last publish, in order.
  std::vector<std::string> drafts_;
  bool signedIn_ = false;
};

}  // namespace grubbin
