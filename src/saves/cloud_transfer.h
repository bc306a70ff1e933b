#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sequence/sequence.h"
#include "saves/timestamp.h"

/// Copies all three slots to the cloud or back. The save-slot screen runs the sequences and shows what they report.
namespace grubbin::CloudTransfer {

struct View {
  /// From 0 to 1.
  std::function<void(float fraction)> showProgress;
  /// Once, at the end. `info` is the result code in brackets, or "" after a success.
  std::function<void(bool success, const std::string& info)> finish;
};

Sequence SaveToCloudSequence(View view);
/// Backs up what it replaces, and undoes everything when it fails. After a success the screen reads the headers again.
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
