#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sequence/sequence.h"
#include "engine/services/cloud_saves.h"
#include "saves/timestamp.h"

/// Copies all three slots to the cloud or back. The save-slot screen runs the sequences and shows what they report.
namespace grubbin::CloudTransfer {

struct View {
  /// From 0 to 1.
  std::function<void(float fraction)> showProgress;
  /// Once, at the end. `info` is the result code in brackets, or "" after a success.
  std::function<void(bool success, const std::string& info)> finish;
};

/// No record that the game writes comes near this: the largest chamber's packs to under 5 KB and a header to under
/// 2 KB. The margin is for chambers that fill up with what play leaves in them; a larger file in the cloud is no saved
/// game, and is kept out of the store, which every start reads whole. The folder refuses one before reading it.
constexpr std::size_t kLargestRecord = CloudSaves::kLargestData;

/// A slot's header or one of its chambers, named as a transfer names it: whatever else lies in a cloud folder is the
/// player's own.
bool IsRecordName(std::string_view name);

/// The cloud finds the whole new game in place of the old only once every record is written, or else the old game.
Sequence SaveToCloudSequence(View view);
/// Reads every record of every slot, and refuses the lot if any is not whole, before the store changes. Backs up what
/// it replaces, and undoes everything when the store cannot keep it. After a success the screen reads the headers
/// again.
Sequence LoadFromCloudSequence(View view);

/// Puts back the backups of these records, or of all slots, and reads the headers again.
void RecoveryLocalFrom(const std::vector<std::string>& paths);
void RecoveryLocalFrom();

/// The earliest time there is when the record has no readable stamp.
Timestamp GetTimeStampFromData(std::string_view data, bool zipped);

/// For a cloud that hands over both versions of a record.
enum class Conflict { KeepLocal, TakeCloud, BothUnwritten };
Conflict UniversaliOSResolveConflictInHeader(std::string_view dataLocal, std::string_view dataCloud);
Conflict UniversaliOSResolveConflictInChamber(std::string_view dataLocal, std::string_view dataCloud);

}  // namespace grubbin::CloudTransfer
