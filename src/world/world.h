#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool.h"
#include "core/singleton_behaviour.h"
#include "world/chamber_change_options.h"
#include "world/chamber_low.h"
#include "world/conversation_options.h"
#include "world/tile.h"
#include "world/tile_grid.h"
#include "world/tile_object.h"
#include "world/world_element_generic.h"

namespace grubbin {

class BackgroundTileExtension;
class ConversationObject;
class TileObject_Bell;
class TileObject_FloorButton;
class TileObject_FloorPoopstatue;
class TileObject_Helper;
class TileObject_StartExit;
struct WorldChangerInfo;

inline constexpr std::string_view kMainScene = "main";
inline constexpr std::string_view kTutorialChamberId = "chamber_tutorial";
inline constexpr std::string_view kTownChamberId = "chamber_town";

/// The chamber in play: its grid, its pools and the lists of what is on the map. It also runs the scene "main", which
/// is loaded anew for every chamber.
class World : public SingletonBehaviour<World> {
 public:
  static constexpr int maxWorldDimension = TileGrid::kSize;
  static constexpr float tileSize = 1.28f;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void LateUpdate() override;

  // The grid

  /// Not quite a floor: every negative coordinate loses one, so -1.28 gives -2.
  static Vec2i GetTiledPosition(Vec2 position);
  /// The cell's centre.
  static Vec2 GetPositionFromTiled(int x, int y) { return Vec2(x, y) * tileSize + tileSize / 2; }
  static Vec2 GetPositionFromTiled(Vec2i cell) { return GetPositionFromTiled(cell.x, cell.y); }
  static Vec2 GetPositionAlignedToTiles(Vec2 position) { return GetPositionFromTiled(GetTiledPosition(position)); }
  static Ref<Tile> GetTileAtTiledPosition(int x, int y) { return tilesArray->At(x, y); }
  static Ref<Tile> GetTileAtTiledPosition(Vec2i cell) { return tilesArray->At(cell.x, cell.y); }
  static Ref<Tile> GetTileAtPosition(Vec2 position) { return GetTileAtTiledPosition(GetTiledPosition(position)); }

  void CreateTile(int x, int y, const TileLow& tileLow);
  void MakeTileEmpty(Ref<Tile> tile, bool withTileObjects);
  /// The last step before the scene is loaded again. Nothing is saved after it.
  void ClearArrays();
  bool AreArraysCleared() const { return arraysCleared_; }

  // Tile objects

  /// It is registered and its `onGenerated` has run when this returns. None when there is no such template.
  Ref<TileObject> CreateTileObjectIngame(Vec2 position, std::string_view elementId, bool generateChamber = false);
  Ref<TileObject> CreateTileObjectIngame(int x, int y, std::string_view elementId, bool generateChamber = false);
  Ref<TileObject> CreateTileObjectIngame(Vec2 position, Ref<Pool> pool, bool generateChamber = false);

  Ref<Pool> FindTileObjectsPoolWithId(std::string_view elementId) const;
  /// Every item and poop has a registered template; other kinds only once the chamber uses them.
  template <class T>
  Ref<T> GetTemplateWithId(std::string_view elementId) const {
    return GetTemplate(elementId).As<T>();
  }
  /// Takes one out of its pool.
  Ref<Item> GetItemWithId(std::string_view elementId);

  /// Those of a class and, unless the id is "", of that element id. An easy search sees only generated objects that ask
  /// for it.
  template <class T = TileObject>
  std::vector<Ref<T>> GetTileObjectsWith(std::string_view elementId = "", bool easySearch = false) const {
    std::vector<Ref<T>> found;
    for (const Ref<TileObject>& object : easySearch ? easyTileObjectsOnTheMap : tileObjectsOnTheMap) {
      const Ref<T> match = object.As<T>();
      if (match && (elementId.empty() || object->elementId == elementId)) found.push_back(match);
    }
    return found;
  }
  template <class T = TileObject>
  Ref<T> GetTileObjectWith(std::string_view elementId = "", bool easySearch = false) const {
    const std::vector<Ref<T>> found = GetTileObjectsWith<T>(elementId, easySearch);
    return found.empty() ? nullptr : found.front();
  }

  Ref<TileObject_Helper> GetWorldHelper(std::string_view name) const;
  std::vector<Ref<TileObject_Helper>> GetWorldHelpers(std::string_view name) const;
  Ref<TileObject_StartExit> GetExitWith(std::string_view linkId) const;
  Ref<TileObject_StartExit> GetStartingObjectWith(std::string_view linkId) const;
  Ref<Character> GetCharacterFromTheMap(std::string_view elementId) const;
  Ref<Character> GetCharacter(std::string_view actorName) const;

  /// `dropType` is an `Item::DropType`. Some templates stand in a table twice, which the drop odds rely on.
  template <class DropType>
    requires std::is_enum_v<DropType>
  const std::vector<Ref<Item>>& GetAllPossibleItems(PoolElementBehaviour::Region region, DropType dropType) {
    return allPossibleItemsDict_[{region, static_cast<int>(dropType)}];
  }

  Ref<Pool> GetTileEmptyPool() const { return tileEmptyPool_; }
  Ref<Pool> GetTileBarrierPool() const { return tileBarrierPool_; }
  Ref<Pool> GetTileObjectInvisibleBlockerPool() const { return tileInvisibleBlockerPool_; }
  const WorldElementGeneric& GetWorldElementsTileObjects() const { return worldElementsTileObjects_; }

  // For generation and removal

  void LoadResourcesWithTilesLowInformations(const std::vector<TileLow>& tiles);
  void LoadResourcesWithBackgroundTilesLowInformations(const std::vector<std::string>& ids);
  void RegisterGeneratedTileObject(Ref<TileObject> object);
  /// From every list but those of the lights and the markers.
  void UnregisterTileObject(Ref<TileObject> object);
  std::shared_ptr<ChamberLow> GenerateChamberLow() const;

  // The scene

  void OnSceneStart();
  void OnSceneExit();
  void ChangeScene(const TileObject_StartExit& exit);
  void ChangeScene(std::string_view nextChamberName, std::string_view nextChamberStartId, Vec2 fadeOutPosition,
                   const ChamberChangeOptions& options = {});
  /// After the hero's death.
  void RestartScene(bool tutorialDeath);
  void AfterStandardFadeAction();
  void StartPlaceTextInfo(std::string_view textId);

  void SetLightsColor(Color color);
  void SetGreyedLightsColor();
  void SetDefaultLightsColor();

  // Conversations

  void StartConversation(ConversationNames names, Ref<TileObject> speaker, ConversationOptions options = {});
  void StartConversation(std::string_view name, Ref<TileObject> speaker, ConversationOptions options = {});
  void AddConversation(std::string_view name);
  bool IsConversationInProgress() const;
  bool IsConversationWith(Ref<TileObject> speaker) const;
  Ref<TileObject> GetTileObjectDuringConversation() const;
  void CancelReturnOfCameraInTheEnd();

  static inline PerRun<TileGrid> tilesArray;
  static PerRun<WorldChangerInfo> chamberChangerInfo;
  /// After a death in the tutorial: the next generation rebuilds the same chamber.
  static inline PerRun<bool> restart{false};

  /// The parent of the bullets' pools.
  Ref<Node> bulletTransform;
  bool playTimeEnabled = true;

  std::shared_ptr<ChamberLow> myChamberLow;
  Ref<ConversationObject> currentConversationObject;
  /// The kind of background of each block of 4 x 4 cells: every block has one while the chamber lists any kind.
  std::map<std::pair<int, int>, std::string> backgroundTileLowsArray;
  OrderedMap<Ref<BackgroundTileExtension>> loadedBackgroundTileExtensionsDict;

  std::vector<Ref<TileObject>> tileObjectsOnTheMap;
  std::vector<Ref<Item>> itemsOnTheMap;
  std::vector<Ref<Enemy>> enemiesOnTheMap;
  std::vector<Ref<Poop>> poopsOnTheMap;
  std::vector<Ref<Character>> charactersOnTheMap;

  // Only what was generated with the chamber.
  std::vector<Ref<TileObject>> easyTileObjectsOnTheMap;
  std::vector<Ref<TileObject_FloorButton>> buttonsObjects;
  std::vector<Ref<TileObject_Bell>> bellsObjects;
  std::vector<Ref<TileObject_FloorPoopstatue>> doorPoopStatuesObjects;
  std::vector<Ref<TileObject_StartExit>> startingObjects;
  std::vector<Ref<TileObject_StartExit>> startexitsOnTheMap;

  // These add themselves when they are created, and stay.
  std::vector<Ref<TileObjectLight>> lightsOnTheMap;
  std::vector<Ref<TileObject_Helper>> helpersOnTheMap;

 private:
  Ref<PoolElementBehaviour> GetTemplate(std::string_view elementId) const;
  void LoadItemTemplates();
  void LoadPoopTemplates();
  void LoadTileTemplate(std::string_view elementId);
  Ref<Pool> LoadTileObjectTemplate(std::string_view elementId);
  void RegisterTileObject(Ref<TileObject> object, bool generateChamber);

  void UpdateCursorVisibility();
  void ResetLongLivedScreens();
  void OpenChamber();
  void PreloadConversationPictures() const;
  void RaiseOnEveryObject(Event<> TileObject::* event);
  Sequence ConversationSequence(ConversationNames names, Ref<TileObject> speaker, ConversationOptions options);

  Ref<Tile> tileEmptyTemplate_;
  Ref<Tile> tileBarrierTemplate_;
  Ref<TileObject> tileObjectInvisibleBlockerTemplate_;
  Ref<ConversationObject> conversationObjectTemplate_;
  Ref<Node> placeTextInfoTemplate_;

  Ref<Pool> tileEmptyPool_;
  Ref<Pool> tileBarrierPool_;
  Ref<Pool> tileInvisibleBlockerPool_;
  WorldElementGeneric worldElementsTiles_;
  WorldElementGeneric worldElementsTileObjects_;
  std::map<std::pair<PoolElementBehaviour::Region, int>, std::vector<Ref<Item>>> allPossibleItemsDict_;
  bool arraysCleared_ = false;
};

}  // namespace grubbin
