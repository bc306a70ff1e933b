#include "saves/cloud_transfer.h"

#include <set>

#include "core/text_packing.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/services/cloud_saves.h"
#include "engine/services/services.h"
#include "saves/fake_prefs.h"
#include "saves/save_slot_chamber.h"
#include "saves/save_slots_manager.h"
#include "world/chamber.h"
#include "world/chamber_low.h"

namespace grubbin::CloudTransfer {
namespace {

constexpr int kSlotCount = SaveSlotsManager::kSlotCount;
constexpr float kFinishedDisplayTime = 1;

/// Ends a transfer at the record that went wrong.
struct Failure {
  CloudResult result;
};

std::string BackupOf(const std::string& key) { return key + "_old"; }

/// The keys of the chamber records that a header's text lists.
std::vector<std::string> ChamberKeys(int slot, std::string_view headerText) {
  SaveSlotHeader::HeaderSaveData header;
  header.SetWithStringData(headerText);
  std::vector<std::string> keys;
  for (const std::string& id : header.Chambers()) keys.push_back(SaveSlotsManager::GetSlotPathTo(slot, id));
  return keys;
}

/// In lower case, as a header may name them in any.
std::set<std::string> KnownChamberIds() {
  std::set<std::string> known;
  for (const std::string& id : Chamber::AllIds()) known.insert(ToLower(id));
  return known;
}

/// The game's own chambers, each once: a header that names any other is damaged, and would hold a load for a frame
/// for every name.
bool NamesOnlyTheGamesChambers(const std::vector<std::string>& ids) {
  const std::set<std::string> known = KnownChamberIds();
  std::set<std::string> named;
  return std::ranges::all_of(ids, [&](const std::string& id) {
    const std::string lower = ToLower(id);
    return known.contains(lower) && named.insert(lower).second;
  });
}

// What a load takes, and so what a send must find before it writes anything: the cloud would otherwise hold a game
// that no load accepts. An empty record stands for none.

bool IsWholeHeader(std::string_view text) {
  if (text.empty()) return true;
  SaveSlotHeader::HeaderSaveData header;
  return text.size() <= kLargestRecord && text.starts_with('t') && header.SetWithStringData(text) &&
         NamesOnlyTheGamesChambers(header.Chambers());
}

bool IsWholeChamber(const std::string& key, std::string_view data) {
  ChamberLow scratch;
  return data.empty() || (data.size() <= kLargestRecord && SaveSlotChamber(key).SetChamberWith(data, scratch));
}

/// One run over the three slots, in either direction, and what completes it.
class Transfer {
 public:
  using Steps = Sequence (Transfer::*)();

  explicit Transfer(View view) : view_(std::move(view)) {}

  Sequence Run(Steps steps) {
    std::optional<CloudResult> failure;
    try {
      if (!Services::GetCloud().IsSignedIn()) throw Failure{CloudResult::SignedOut};
      co_await (this->*steps)();
    } catch (const Failure& thrown) {
      failure = thrown.result;
    }

    // After a success too, for the cloud may hold the saved games for this transfer until it ends.
    Services::GetCloud().Discard();
    if (failure) {
      view_.finish(false, fmt::format("({})", static_cast<int>(*failure)));
      if (ChangedAnything()) Undo();
      co_return;
    }
    view_.showProgress(1);
    co_await Seconds(kFinishedDisplayTime);
    view_.finish(true, "");
  }

  /// Nothing that a send wrote is seen before its publish, and then all of it.
  Sequence SendAll() {
    // A slot a frame: the records of all three, each decoded, take most of one.
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      CheckLocalSlot(slot);
      co_await NextFrame();
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) co_await SendSlot(slot);
    slots_->StartPublishToCloudProcessing();
    co_await SendFinished();
  }

  /// The store changes only once every record of every slot has been read whole.
  Sequence LoadAll() {
    for (int slot = 1; slot <= kSlotCount; ++slot) co_await FetchSlot(slot);
    StoreFetched();
  }

 private:
  void CheckLocalSlot(int slot) const {
    const std::string key = SaveSlotsManager::GetSlotPathToHeader(slot);
    const std::string text = FakePrefs::GetString(key);
    if (!IsWholeHeader(text)) throw Failure{CloudResult::ReadFailed};
    for (const std::string& chamber : ChamberKeys(slot, text)) {
      if (!IsWholeChamber(chamber, FakePrefs::GetString(chamber))) throw Failure{CloudResult::ReadFailed};
    }
  }

  Sequence SendSlot(int slot) {
    const std::string key = SaveSlotsManager::GetSlotPathToHeader(slot);
    if (FakePrefs::HasKey(key)) {
      // Before the header that lists them, so that whatever reads the records one by one never finds a header
      // without its chambers.
      const std::vector<std::string> chambers = ChamberKeys(slot, FakePrefs::GetString(key));
      total_ += Count(chambers);
      for (const std::string& chamber : chambers) {
        if (!FakePrefs::HasKey(chamber)) continue;
        co_await Send(chamber);
        CountRecord(slot);
      }
    }
    // An empty slot is sent as an empty header, and its failure fails the send too: the other slots' new records
    // would otherwise be published beside this slot's old header.
    co_await Send(key);
    if (FakePrefs::HasKey(key)) CountRecord(slot);
  }

  Sequence FetchSlot(int slot) {
    const std::string key = SaveSlotsManager::GetSlotPathToHeader(slot);
    co_await Fetch(key);
    const std::string text = fetched_.back().second;
    if (!IsWholeHeader(text)) throw Failure{CloudResult::ReadFailed};

    const std::vector<std::string> chambers = ChamberKeys(slot, text);
    CountRecord(slot, Count(chambers));
    for (const std::string& chamber : chambers) {
      co_await Fetch(chamber);
      CountRecord(slot);
      if (!IsWholeChamber(chamber, fetched_.back().second)) throw Failure{CloudResult::ReadFailed};
    }
  }

  void StoreFetched() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      // All of the old game, so that a recovery never pairs its header with the chambers of another.
      for (const std::string& chamber :
           ChamberKeys(slot, FakePrefs::GetString(SaveSlotsManager::GetSlotPathToHeader(slot)))) {
        FakePrefs::DeleteKey(BackupOf(chamber));
        BackUp(chamber);
      }
    }
    for (const auto& [key, data] : fetched_) {
      BackUp(key);
      if (data.empty()) {
        FakePrefs::DeleteKey(key);
      } else {
        FakePrefs::SetString(key, data);
      }
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
      if (!FakePrefs::HasKey(SaveSlotsManager::GetSlotPathToHeader(slot)))
        slots_->GetSaveSlotHeader(slot)->SetEmptySlot();
    }
    // Committed now rather than by the next save, so that a full disk is told here and undone while the backups are
    // at hand.
    if (!FakePrefs::Save()) throw Failure{CloudResult::WriteFailed};
  }

  Sequence Send(std::string key) {
    slots_->StartSendToCloudProcessing(key);
    co_await SendFinished();
  }

  Sequence SendFinished() {
    co_await Until([this] { return !slots_->IsSendToCloudInProgress(); });
    FailUnlessTransferred();
  }

  Sequence Fetch(std::string key) {
    slots_->StartLoadFromCloudProcessing(key);
    co_await Until([this] { return !slots_->IsLoadFromCloudInProgress(); });
    FailUnlessTransferred();
    fetched_.emplace_back(std::move(key), slots_->GetLoadFromCloudData());
  }

  void FailUnlessTransferred() const {
    if (slots_->GetCloudProcessingResult() != CloudResult::Success) throw Failure{slots_->GetCloudProcessingResult()};
  }

  void CountRecord(int slot, int furtherRecords = 0) {
    total_ += furtherRecords;
    view_.showProgress(static_cast<float>(++done_ * slot) / static_cast<float>(total_ * kSlotCount));
  }

  void BackUp(const std::string& key) {
    if (Contains(changed_, key) || Contains(created_, key)) return;
    const bool exists = FakePrefs::HasKey(key);
    (exists ? changed_ : created_).push_back(key);
    if (exists) FakePrefs::SetString(BackupOf(key), FakePrefs::GetString(key));
  }

  bool ChangedAnything() const { return !changed_.empty() || !created_.empty(); }

  void Undo() const {
    for (const std::string& key : created_) FakePrefs::DeleteKey(key);
    RecoveryLocalFrom(changed_);
  }

  View view_;
  Ref<SaveSlotsManager> slots_ = SaveSlotsManager::Instance();
  int total_ = kSlotCount;
  int done_ = 0;
  /// Key and text, in the order read.
  std::vector<std::pair<std::string, std::string>> fetched_;
  std::vector<std::string> changed_;
  std::vector<std::string> created_;
};

Conflict ResolveConflict(std::string_view dataLocal, std::string_view dataCloud, bool zipped) {
  const Timestamp local = GetTimeStampFromData(dataLocal, zipped);
  const Timestamp cloud = GetTimeStampFromData(dataCloud, zipped);
  if (local == cloud && dataLocal.empty()) return Conflict::BothUnwritten;
  return local < cloud ? Conflict::TakeCloud : Conflict::KeepLocal;
}

}  // namespace

bool IsRecordName(std::string_view name) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string slotPrefix = SaveSlotsManager::GetSlotPathTo(slot, "");
    if (!name.starts_with(slotPrefix)) continue;
    const std::string_view record = name.substr(slotPrefix.size());
    return record == "header" || KnownChamberIds().contains(ToLower(record));
  }
  return false;
}

Sequence SaveToCloudSequence(View view) {
  Transfer transfer(std::move(view));
  co_await transfer.Run(&Transfer::SendAll);
}

Sequence LoadFromCloudSequence(View view) {
  Transfer transfer(std::move(view));
  co_await transfer.Run(&Transfer::LoadAll);
}

void RecoveryLocalFrom(const std::vector<std::string>& paths) {
  for (const std::string& key : paths) {
    if (!FakePrefs::HasKey(BackupOf(key))) continue;
    FakePrefs::SetString(key, FakePrefs::GetString(BackupOf(key)));
    FakePrefs::DeleteKey(BackupOf(key));
  }
  FakePrefs::Save();
  // As after a load: the title already has its artwork, and a second read of the first kind would add another.
  SaveSlotsManager::Instance()->LoadHeaders();
}

void RecoveryLocalFrom() {
  std::vector<std::string> paths;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const std::string header = SaveSlotsManager::GetSlotPathToHeader(slot);
    paths.push_back(header);
    std::ranges::copy(ChamberKeys(slot, FakePrefs::GetString(BackupOf(header))), std::back_inserter(paths));
  }
  RecoveryLocalFrom(paths);
}

Timestamp GetTimeStampFromData(std::string_view data, bool zipped) try {
  const std::string text = zipped ? Globals::Unzip(data) : std::string(data);
  const std::optional<Timestamp> written = ParseTimestampLine(text.substr(0, text.find('\n')));
  if (!written) throw std::runtime_error("the time stamp is damaged");
  return *written;
} catch (const std::exception& error) {
  LogInfo("GetTimeStampFromData exception: {}", error.what());
  return Timestamp::min();
}

Conflict UniversaliOSResolveConflictInHeader(std::string_view dataLocal, std::string_view dataCloud) {
  return ResolveConflict(dataLocal, dataCloud, false);
}

Conflict UniversaliOSResolveConflictInChamber(std::string_view dataLocal, std::string_view dataCloud) {
  return ResolveConflict(dataLocal, dataCloud, true);
}

}  // namespace grubbin::CloudTransfer
