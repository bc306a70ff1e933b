#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/per_run.h"
#include "saves/key_lines.h"

namespace grubbin {

/// One slot's header in memory: everything of a saved game except its chambers.
class SaveSlotHeader {
 public:
  class HeaderSaveData {
   public:
    std::string DataToString() const;
    /// A text that does not begin with "t" reads as the default header. False unless it has its "end" line.
    bool SetWithStringData(std::string_view data);
    /// Fills it from the game. After a failure, which is logged, it must not be written.
    bool SetWithIngameData(int gameplayTime, std::string_view forceCurrentChamberId,
                           const std::optional<std::vector<std::string>>& forceChamberList);
    /// Applies it to the game. A damaged value is logged and costs only itself.
    void SetIngameStates() const;

    // The numbers of a header as starting the slot takes them, which its card shows too.

    static int Coins(const KeyLines& header, KeyLines::Damage damage = KeyLines::Damage::Logged) {
      return Count(header, "coins", damage);
    }
    static int Gems(const KeyLines& header, KeyLines::Damage damage = KeyLines::Damage::Logged) {
      return Count(header, "gems", damage);
    }
    /// In seconds.
    static float PlayTime(const KeyLines& header, KeyLines::Damage damage = KeyLines::Damage::Logged);

    /// The ids of the chambers that were visited.
    std::vector<std::string> Chambers() const { return headerData.Get("chambers"); }

    KeyLines headerData;

   private:
    /// Below 1 is none, and a count beyond the largest that the hero holds is that largest.
    static int Count(const KeyLines& header, std::string_view key, KeyLines::Damage damage);
  };

  explicit SaveSlotHeader(int slot) : slotNumber(slot) {}
  /// A used one.
  SaveSlotHeader(int slot, float playTime) : slotNumber(slot), empty(false), playTimer(playTime) {}

  static std::string DefaultHeaderToString();

  bool IsEmpty() const { return empty; }
  int GetSlotNumber() const { return slotNumber; }
  int GetPlayTime() const { return static_cast<int>(playTimer); }
  void UpdatePlayTime(float dt) { playTimer += dt; }
  /// The caption of the slot's button; "" for an empty slot.
  std::string GetStatus() const;

  void LoadHeaderLocal();
  /// Sets the record, which the caller commits.
  void SaveHeaderLocal() const;
  void SetEmptySlot();
  void SetIngameStatesWithGameplayTime();

  // What the hero had before an adventure, which is what saves hold until it is won.

  static void StoreCoinsGemsItemsFromPlayer();
  static void RestoreCoinsGemsItemsToPlayer();
  static void AddStoredCoins(int coins);
  static void AddStoredGems(int gems);
  static void AddStoredItem(std::string_view elementId, int count);

  static inline PerRun<OrderedMap<int>> itemsCollectedStored;
  static inline PerRun<int> coinsCollectedStored{0};
  static inline PerRun<int> gemsCollectedStored{0};

  int slotNumber;
  bool empty = true;
  /// In seconds. A float would stop counting frames properly within hours.
  double playTimer = 0;
  HeaderSaveData headerDataStored;
};

}  // namespace grubbin
