#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "core/token_list.h"
#include "saves/save_slot_header.h"

namespace grubbin {

class Sprite;
class SpriteRenderer;

/// How the transfer of one record ended. The player is shown the number.
enum class CloudResult {
  Success = 0,
  OpenForReadFailed = -1,
  ReadFailed = -2,
  OpenForWriteFailed = 2,
  WriteFailed = 3,
  SignedOut = 100,
};

/// The three save slots: their headers, their record keys and the save itself. It also shows the save icon and moves
/// single records to and from the cloud.
class SaveSlotsManager : public SingletonBehaviour<SaveSlotsManager> {
 public:
  static constexpr int kSlotCount = 3;
  /// Where the unreadable records of an earlier run were put, until the player has been told.
  static constexpr const char* kSetAsideKey = "setAside";

  void OnCreated() override;
  void OnAppPause(bool paused) override;
  void OnScreenResized() override;

  /// Slots count from 1. A header stays at its address for the whole run.
  SaveSlotHeader* GetSaveSlotHeader(int slot) { return &saveSlotHeaders_.at(slot - 1); }
  SaveSlotHeader* GetCurrentSaveSlotHeader() { return GetSaveSlotHeader(currentSlotNumber); }
  int GetCurrentSlotNumber() const { return currentSlotNumber; }
  void SetCurrentSlotNumber(int slot) { currentSlotNumber = slot; }

  static std::string GetSlotNameWith(int slot);
  static std::string GetSlotPathTo(int slot, std::string_view recordName);
  static std::string GetSlotPathToHeader(int slot) { return GetSlotPathTo(slot, "header"); }
  std::string GetCurrentSlotName() const { return GetSlotNameWith(currentSlotNumber); }
  std::string GetCurrentSlotPathTo(std::string_view recordName) const;

  void UpdatePlayTime(float dt) { GetCurrentSaveSlotHeader()->UpdatePlayTime(dt); }
  /// The adventure's start chamber, or "" for the normal game.
  void SetAdventumeMode(std::string_view startChamberId);
  const std::string& GetAdventumeMode() const { return adventureStarted; }
  bool IsAdventureRunning() const { return !adventureStarted.empty(); }
  void SetAdventumeSuccess(bool success) { adventureSuccess = success; }
  bool GetAdventumeSuccess() const { return adventureSuccess; }

  /// Forgets the last game: the first step of starting a slot or an adventure. It needs neither a hero nor a world, and
  /// leaves the slot number, the adventure mode, the records and the settings alone.
  void ResetGameState();
  void UpdateHeaders();
  /// Every read after the title's first, such as those after a cloud load or a recovery.
  void LoadHeaders();
  /// Reads the headers and gives the title screen its artwork: once per title, since each call adds one.
  void FirstLoadHeadersBeforeTitlescreen();

  /// Where the unreadable records of an earlier run were put, until `ForgetSetAsideStore` says the player knows.
  std::optional<std::filesystem::path> GetSetAsideStore() const;
  void ForgetSetAsideStore();

  /// Writes both records or neither. Play saves through `WorldGenerator::RememberWorldAsAChamberLow`.
  void SaveHeaderAndChamber(bool saveHeader, bool saveChamber, std::string_view chamberId,
                            std::string_view forceCurrentChamberId = "");
  void ClearSlotLocal(int slot);
  static void DeleteRecordLocal(const std::string& path);
  static void DegugClearSaveLocalAndCloudByInvkeSystemList(bool clearLocal, bool clearCloud);

  // The save icon

  /// It goes with the scene's camera, so every scene asks for it again.
  void StartSaveIconObject(const Sprite& icon);
  void StartSavingIcon(std::function<void()> saveAction) { Start(SavingIconSequence(std::move(saveAction))); }
  Sequence SavingIconSequence(std::function<void()> saveAction);
  bool IsSaveIconInProgress() const { return saveIconInProgress; }

  // Single records and the cloud

  void StartLoadFromCloudProcessing(const std::string& path);
  /// Sends the local record of that key, or an empty one.
  void StartSendToCloudProcessing(const std::string& path);
  /// Shows the cloud every record sent since the last publish, at once; it is under way as a send is.
  void StartPublishToCloudProcessing();
  void StartDeleteFromCloud(const std::string& path);
  bool IsLoadFromCloudInProgress() const { return loadFromCloudInProgress_; }
  bool IsSendToCloudInProgress() const { return sendToCloudInProgress_; }
  bool IsDeleteInProgress() const { return !deleteInProgress_.IsEmpty(); }
  const std::string& GetLoadFromCloudData() const { return loadFromCloudData_; }
  CloudResult GetCloudProcessingResult() const { return cloudProcessingResult_; }

  std::string adventureStarted;
  bool adventureSuccess = false;
  int currentSlotNumber = 1;
  bool saveIconInProgress = false;
  Ref<SpriteRenderer> saveIconSpriteRenderer;

 private:
  std::optional<SaveSlotHeader> HeaderFromGame(std::string_view forceCurrentChamberId);
  void SetSaveIconAlpha(float alpha);
  void OnLoadHeaderConfictResolved(bool opened, const std::string& path);
  void OnLoadHeaderDone(std::optional<std::string> data);
  void OnSendSaveToCloudConfictResolved(bool opened, const std::string& path);
  void OnSaveCloudDone(bool written);
  void OnDeleteConfictResolved(bool opened, const std::string& path);
  void FinishLoad(CloudResult result);
  void FinishSend(CloudResult result);

  std::array<SaveSlotHeader, kSlotCount> saveSlotHeaders_{SaveSlotHeader(1), SaveSlotHeader(2), SaveSlotHeader(3)};
  TokenList deleteInProgress_;
  std::string loadFromCloudData_;
  bool loadFromCloudInProgress_ = false;
  bool sendToCloudInProgress_ = false;
  CloudResult cloudProcessingResult_ = CloudResult::Success;
};

}  // namespace grubbin
