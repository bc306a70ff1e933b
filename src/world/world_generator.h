#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_behaviour.h"
#include "engine/base/ordered_map.h"
#include "world/chamber_low.h"

namespace grubbin {

class TileObject;
class TileObject_StartExit;
struct ChamberChangeOptions;

struct SaveOptions {
  bool saveHeader = true;
  bool saveChamber = true;
  /// In seconds. A save that is still waiting goes with the scene.
  float delay = 0;
};

/// Builds the chamber in the first frame of "main", and keeps the stored form of every chamber that was visited.
class WorldGenerator : public SingletonBehaviour<WorldGenerator> {
 public:
  // The store, whose ids may have any letter case.

  static void AddChamberLow(std::shared_ptr<ChamberLow> chamber);
  /// Null for a chamber that was never visited.
  static std::shared_ptr<ChamberLow> GetChamberLow(std::string_view chamberId);
  static void ClearChambersLow() { chamberLowDict->clear(); }
  static int HoManyTileObjects(const ChamberLow& chamber, std::string_view elementId);

  void GenerateWorld(bool restart);
  bool IsGenerationInProgress() const { return generationInProgress; }
  void OnGenerateWorldQuests();
  /// Falls back to "start", and tells whether it did not have to.
  bool ChooseStartingPoint(std::string_view startId);
  void ChooseStartingPoint(Vec2 position);
  Ref<TileObject_StartExit> GetStartPointWithLinkId(std::string_view linkId) const;
  Vec2 GetStartPosition() const { return startPosition_; }

  /// Fills the chamber-change record. A restart stays in the chamber in play and ignores the other arguments.
  void OnChangeWorld(std::string_view nextChamberName, std::string_view nextChamberStartId, bool restart,
                     const ChamberChangeOptions& options);
  /// Every save of the game: stores the live chamber and writes the slot. `callName` is for the log.
  void RememberWorldAsAChamberLow(std::string_view callName, SaveOptions options = {});

  static inline PerRun<OrderedMap<std::shared_ptr<ChamberLow>>> chamberLowDict;

  /// Their `onGenerated` runs once the whole chamber stands.
  std::vector<Ref<TileObject>> onGeneratedTileObjects;
  bool generationInProgress = true;

 private:
  void BuildChamber();
  bool BuildVisitedOrAuthored(std::string_view chamberId);
  void PlaceHero();
  Sequence RememberWorldAsAChamberLowWithDelay(SaveOptions options);

  Vec2 startPosition_{0};
};

}  // namespace grubbin
