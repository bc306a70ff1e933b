#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "saves/timestamp.h"

namespace grubbin {

struct ChamberLow;

/// Turns a chamber's stored form into its packed record and back.
class SaveSlotChamber {
 public:
  explicit SaveSlotChamber(std::string id) : chamberId_(std::move(id)) {}

  Timestamp GetChamberTimestamp() const { return timestamp_; }

  void SetPlayerPosAndChamberLow();
  /// Sets the current slot's record, which the caller commits.
  void SaveChamberLocal();
  /// Puts the record under that key into the chamber store, unless it is absent or damaged.
  void LoadChamberLocal(const std::string& chamberPath);

  /// Also adds the save point to `chamberLow`, on the tile under the hero.
  std::string ChamberToString(ChamberLow& chamberLow, Vec2 playerPos);
  bool SetChamberWith(std::string_view data, ChamberLow& chamberLow);

 private:
  std::string chamberId_;
  Timestamp timestamp_{};
  Vec2 savePlayerPosition_{0};
  std::shared_ptr<ChamberLow> saveChamberLow_;
};

}  // namespace grubbin
