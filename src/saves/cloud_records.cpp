// Moves single records to and from the cloud. Each transfer opens the saved game first.
#include "engine/services/cloud_saves.h"
#include "engine/services/services.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_manager.h"

namespace grubbin {

// Returns before the transfer is finished. Once loadFromCloudInProgress_ is false,
// cloudProcessingResult_ tells the outcome and loadFromCloudData_ holds the record.
void SaveSlotsManager::StartLoadFromCloudProcessing(const std::string& path) {
  cloudProcessingResult_ = CloudResult::Success;
  // Set before Open, so that an answer arriving within that call is not overwritten.
  loadFromCloudInProgress_ = true;
  loadFromCloudData_.clear();
  Services::GetCloud().Open(path, CloudAccess::Read,
                            {this, [this, path](bool opened) { OnLoadHeaderConfictResolved(opened, path); }});
}

void SaveSlotsManager::OnLoadHeaderConfictResolved(bool opened, const std::string& path) {
  if (!opened) return FinishLoad(CloudResult::OpenForReadFailed);
  Services::GetCloud().Read(path, {this, &SaveSlotsManager::OnLoadHeaderDone});
}

void SaveSlotsManager::OnLoadHeaderDone(std::optional<std::string> data) {
  // Missing data becomes an empty string, so only the result tells a failed read from an empty
  // record.
  loadFromCloudData_ = data.value_or("");
  FinishLoad(data ? CloudResult::Success : CloudResult::ReadFailed);
}

void SaveSlotsManager::FinishLoad(CloudResult result) {
  // The result is stored before the flag falls, so code that waits for the flag finds the final
  // result.
  cloudProcessingResult_ = result;
  loadFromCloudInProgress_ = false;
}

void SaveSlotsManager::StartSendToCloudProcessing(const std::string& path) {
  // Loading, sending and publishing share this one result, so overlapping transfers would
  // overwrite each other's outcome.
  cloudProcessingResult_ = CloudResult::Success;
  sendToCloudInProgress_ = true;
  Services::GetCloud().Open(path, CloudAccess::Write,
                            {this, [this, path](bool opened) { OnSendSaveToCloudConfictResolved(opened, path); }});
}

void SaveSlotsManager::OnSendSaveToCloudConfictResolved(bool opened, const std::string& path) {
  if (!opened) return FinishSend(CloudResult::OpenForWriteFailed);
  // The path is also the key of the local record. Its value is read only now, so changes made
  // while the cloud was opening are sent too.
  Services::GetCloud().Write(path, FakePrefs::GetString(path), {this, &SaveSlotsManager::OnSaveCloudDone});
}

void SaveSlotsManager::StartPublishToCloudProcessing() {
  cloudProcessingResult_ = CloudResult::Success;
  sendToCloudInProgress_ = true;
  // Publishing skips the opening step, and ends through the same callback and flag as a write.
  Services::GetCloud().Publish({this, &SaveSlotsManager::OnSaveCloudDone});
}

void SaveSlotsManager::OnSaveCloudDone(bool written) {
  FinishSend(written ? CloudResult::Success : CloudResult::WriteFailed);
}

void SaveSlotsManager::FinishSend(CloudResult result) {
  cloudProcessingResult_ = result;
  sendToCloudInProgress_ = false;
}

void SaveSlotsManager::StartDeleteFromCloud(const std::string& path) {
  // Deletions are tracked by path, so several can be under way at once, unlike loads and sends
  // with their single flags.
  deleteInProgress_.Add(path);
  Services::GetCloud().Open(path, CloudAccess::Write,
                            {this, [this, path](bool opened) { OnDeleteConfictResolved(opened, path); }});
}

void SaveSlotsManager::OnDeleteConfictResolved(bool opened, const std::string& path) {
  // Removed whether or not the opening succeeded, and before the deletion is requested. A path
  // that is no longer listed therefore does not prove that its record is gone.
  deleteInProgress_.Remove(path);
  if (opened) Services::GetCloud().Delete(path, {});
}

}  // namespace grubbin
