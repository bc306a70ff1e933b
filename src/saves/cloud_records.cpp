// Moves single records to and from the cloud.
#include "engine/services/cloud_saves.h"
#include "engine/services/services.h"
#include "saves/fake_prefs.h"
#include "saves/save_slots_manager.h"

namespace grubbin {

void SaveSlotsManager::StartLoadFromCloudProcessing(const std::string& path) {
  cloudProcessingResult_ = CloudResult::Success;
  loadFromCloudInProgress_ = true;
  loadFromCloudData_.clear();
  const auto read = [this, path](bool opened) {
    if (!opened) return FinishLoad(CloudResult::OpenForReadFailed);
    Services::GetCloud().Read(path, {this, &SaveSlotsManager::OnLoadHeaderDone});
  };
  Services::GetCloud().Open(path, {this, read});
}

void SaveSlotsManager::OnLoadHeaderDone(std::optional<std::string> data) {
  loadFromCloudData_ = data.value_or("");
  FinishLoad(data ? CloudResult::Success : CloudResult::ReadFailed);
}

void SaveSlotsManager::FinishLoad(CloudResult result) {
  cloudProcessingResult_ = result;
  loadFromCloudInProgress_ = false;
}

void SaveSlotsManager::StartSendToCloudProcessing(const std::string& path) {
  cloudProcessingResult_ = CloudResult::Success;
  sendToCloudInProgress_ = true;
  const auto finish = [this](bool written) { FinishSend(written ? CloudResult::Success : CloudResult::WriteFailed); };
  const auto write = [this, path, finish](bool opened) {
    if (!opened) return FinishSend(CloudResult::OpenForWriteFailed);
    Services::GetCloud().Write(path, FakePrefs::GetString(path), {this, finish});
  };
  Services::GetCloud().Open(path, {this, write});
}

void SaveSlotsManager::FinishSend(CloudResult result) {
  cloudProcessingResult_ = result;
  sendToCloudInProgress_ = false;
}

void SaveSlotsManager::StartDeleteFromCloud(const std::string& path) {
  deleteInProgress_.Add(path);
  const auto remove = [this, path](bool opened) {
    deleteInProgress_.Remove(path);
    if (opened) Services::GetCloud().Delete(path, {});
  };
  Services::GetCloud().Open(path, {this, remove});
}

}  // namespace grubbin
