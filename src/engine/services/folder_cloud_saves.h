#pragma once

#include <filesystem>

#include "engine/services/cloud_saves.h"

namespace grubbin {

/// One file for each saved game, in a folder that the player may have synchronised. Whatever synchronises it also
/// settles conflicts, so the game sees none. With no folder, signing in fails.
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
  void Delete(const std::string& name, Completion<bool> done) override;
  void ShowList() override;

 private:
  bool CanOpen(const std::string& name) const;

  std::filesystem::path folder_;
  bool signedIn_ = false;
};

}  // namespace grubbin
