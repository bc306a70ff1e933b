#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"

namespace grubbin {

class Chamber;
class Item;
class Quest;
struct ChamberLow;

/// Lays a chamber's cells into the grid and rings it with barriers. It also holds the settings of a developer run.
class WorldChambers : public SingletonBehaviour<WorldChambers> {
 public:
  struct DebugInventoryEntry {
    void Describe(Fields& fields);

    Ref<Item> item;
    int counter = 0;
  };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void Update() override;

  /// Null when no such chamber is authored.
  static std::shared_ptr<const Chamber> GetChamberWith(std::string_view chamberId);
  void GenerateChamber(const Chamber& chamber);
  void GenerateFromChamberLow(std::shared_ptr<ChamberLow> chamberLow);
  void GenerateBackgroundTileLowInformations(const std::vector<std::string>& kinds);
  void GenerateBarrierAroundGeneratedWorld();

  void ResetMinMax();
  void CalculateCurrentMinMax(int gx, int gy);

  /// In grid cells, without the barrier ring.
  int minX = std::numeric_limits<int>::max();
  int maxX = std::numeric_limits<int>::min();
  int minY = std::numeric_limits<int>::max();
  int maxY = std::numeric_limits<int>::min();

  bool debugRun = false;
  bool showRecipesInDebugRun = false;
  /// The id of the chamber that a developer run builds in place of a new game.
  std::string debugChamber;
  bool adventureModeEnabled = false;
  bool debugHideCursor = false;
  bool debugFristPoopEnabled = false;
  bool debugMuteMusic = false;
  std::string debugStartId;
  Ref<Quest> debugQuest;
  std::string OnF7KeyCountElementIdInAllChambers;
  std::vector<DebugInventoryEntry> debugInventory;

  static inline PerRun<std::string> debugStartChamberId;
  static inline PerRun<std::string> debugStartExitId{"start"};
  static inline PerRun<bool> resetDebugExitId{false};

 private:
  void Build(std::shared_ptr<ChamberLow> chamberLow, bool authored);
  void StartDebugRun();
  void LogElementCounts() const;

  static inline PerRun<bool> debugRunDone_{false};
};

}  // namespace grubbin
