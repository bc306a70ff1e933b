/*
 * Keeps the chamber's grid of tiles, the pools that tiles and objects are taken from, and the
 * lists of what is on the map. Templates are loaded first and become pools; creating a tile or an
 * object then takes an element from its pool, sets it up and enters it in the grid or the lists.
 * Objects generated with the chamber go into more lists than those created in play, and removal
 * goes through both groups. The lookups at the end search these pools and lists and give null when
 * nothing fits.
 */
#include "world/world.h"

#include "chamber_objects/item.h"
#include "chamber_objects/tile_object_bell.h"
#include "chamber_objects/tile_object_floor_button.h"
#include "chamber_objects/tile_object_floor_poopstatue.h"
#include "chamber_objects/tile_object_helper.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/base/problems.h"
#include "engine/base/strings.h"
#include "engine/resources/resources.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "story/character.h"
#include "world/backgrounds.h"
#include "world/tile_object_start_exit.h"
#include "world/world_changer_info.h"

namespace grubbin {
namespace {

template <class T>
Ref<T> LoadElement(std::string_view id) {
  return Resources::Load<T>(fmt::format("Elements/{}", id));
}

// Null entries are skipped, so a test may use its argument without checking it.
template <class T, class Test>
Ref<T> FirstOf(const std::vector<Ref<T>>& list, Test test) {
  const auto found = std::ranges::find_if(list, [&test](const Ref<T>& entry) { return entry && test(*entry); });
  return found == list.end() ? nullptr : *found;
}

// GetLinkId gives lower case, so the wanted id is lowered once here and the match ignores case.
Ref<TileObject_StartExit> FirstWithLink(const std::vector<Ref<TileObject_StartExit>>& list, std::string_view linkId) {
  return FirstOf(list, [wanted = ToLower(linkId)](auto& exit) { return exit.GetLinkId() == wanted; });
}

template <class Kind>
void ListIfOfKind(std::vector<Ref<Kind>>& list, Ref<TileObject> object) {
  if (const Ref<Kind> kind = object.As<Kind>()) list.push_back(kind);
}

int CellOf(float coordinate) {
  // Far outside the grid either way, and safe to convert. NaN ends up there too.
  constexpr float kFarthest = 1e6f;
  const float cells = coordinate / World::tileSize;
  // Written as a negated comparison because NaN fails every comparison and so lands in this branch
  // as well. Converting such a value to int directly would be undefined.
  if (!(std::abs(cells) < kFarthest)) return static_cast<int>(std::copysign(kFarthest, cells));
  // The conversion cuts towards zero, so without the correction -0.5 and 0.5 would share cell 0.
  // With it -0.5 gives -1, while 2.0 / 1.28 = 1.56 gives 1.
  return static_cast<int>(cells) - (coordinate < 0 ? 1 : 0);
}

}  // namespace

PerRun<WorldChangerInfo> World::chamberChangerInfo;

Vec2i World::GetTiledPosition(Vec2 position) { return {CellOf(position.x), CellOf(position.y)}; }

// Without a pool for the id the grid keeps what it had at this place. The tile is put into the
// grid before its Create runs.
void World::CreateTile(int x, int y, const TileLow& tileLow) {
  const Ref<Pool> pool =
      tileLow.tile == kEmptyTileId ? tileEmptyPool_ : worldElementsTiles_.GetPoolWithId(tileLow.tile);
  if (!pool) return;
  const Ref<Tile> tile = pool->GetElementToUse<Tile>();
  tilesArray->Set(x, y, tile);
  tile->Create(x, y, tileLow);
}

// The replacement takes over the position before the old tile goes out of use. With
// `withTileObjects` the objects are destroyed first; those still listed afterwards move to the
// empty tile.
void World::MakeTileEmpty(Ref<Tile> tile, bool withTileObjects) {
  if (!tile) return;
  const Ref<Tile> empty = tileEmptyPool_->GetElementToUse<Tile>();
  empty->CopyPositionFrom(*tile);
  if (withTileObjects) tile->DestroyTileObjects();
  tile->StopUse();
  tilesArray->Set(empty->globalX, empty->globalY, empty);
  // What is left would otherwise drop out of the grid, and so out of every save.
  for (const Ref<TileObject>& object : Snapshot(tile->tileObjects)) empty->AddTileObject(object, false);
}

void World::ClearArrays() {
  tilesArray->Clear();
  backgroundTileLowsArray.clear();
  arraysCleared_ = true;
}

// Built from the chamber's present data and the live grid, so it must be called before ClearArrays
// empties that grid.
std::shared_ptr<ChamberLow> World::GenerateChamberLow() const {
  return std::make_shared<ChamberLow>(*myChamberLow, *tilesArray);
}

// Items and poops are loaded whatever the tiles hold, since they can turn up in play without being
// placed in the chamber. Other kinds are loaded as the tiles name them, and an id that already has
// a pool isn't loaded twice.
void World::LoadResourcesWithTilesLowInformations(const std::vector<TileLow>& tiles) {
  LoadItemTemplates();
  LoadPoopTemplates();
  for (const TileLow& tile : tiles) {
    if (tile.tile != kEmptyTileId) LoadTileTemplate(tile.tile);
    for (const StoredKeys& object : tile.tileObjects) {
      LoadTileObjectTemplate(TileLow::GetDeserializedTileObjectFullId(object));
    }
  }
}

void World::LoadItemTemplates() {
  using Region = PoolElementBehaviour::Region;
  // Emptied first, or a second load would list the items again and shift the drop odds.
  allPossibleItemsDict_.clear();
  const auto table = [this](Region region, Item::DropType type) -> auto& {
    return allPossibleItemsDict_[{region, static_cast<int>(type)}];
  };
  for (const Ref<Item>& item : Resources::LoadAll<Item>("Elements/Items")) {
    // Each item is entered three times. One with region All and a drop type of its own therefore
    // stands twice in the table for All and that type, and one with drop type All stands twice in
    // the table for All and All.
    table(Region::All, item->dropType).push_back(item);
    table(Region::All, Item::DropType::All).push_back(item);
    table(item->region, item->dropType).push_back(item);
    worldElementsTileObjects_.AddType(item, &GetNode());
  }
}

void World::LoadPoopTemplates() {
  for (const Ref<Poop>& poop : Resources::LoadAll<Poop>("Elements/Poops")) {
    // The items are registered by now, so this also notices a poop that shares its id with an
    // item.
    if (worldElementsTileObjects_.IsPoolExistForElement(poop->elementId)) {
      ReportProblem("Error dwa razy ten sam elementId: {}", poop->elementId);
    }
    worldElementsTileObjects_.AddType(poop, &GetNode());
  }
}

void World::LoadTileTemplate(std::string_view elementId) {
  if (worldElementsTiles_.IsPoolExistForElement(elementId)) return;
  const Ref<Tile> tile = LoadElement<Tile>(elementId);
  if (!tile) return ReportProblem("Error: tile resource can not be loaded: Elements/{}", elementId);
  worldElementsTiles_.AddType(tile, &GetNode());
}

// Gives the existing pool or loads the template on first use, which lets objects be created in
// play that no tile of the chamber named. A failed load is reported and gives null, which
// CreateTileObjectIngame passes on.
Ref<Pool> World::LoadTileObjectTemplate(std::string_view elementId) {
  if (const Ref<Pool> pool = FindTileObjectsPoolWithId(elementId)) return pool;
  const Ref<TileObject> object = LoadElement<TileObject>(elementId);
  if (!object) {
    ReportProblem("Error: tileObject resource can not be loaded: Elements/{}", elementId);
    return nullptr;
  }
  worldElementsTileObjects_.AddType(object, &GetNode());
  return FindTileObjectsPoolWithId(object->elementId);
}

void World::LoadResourcesWithBackgroundTilesLowInformations(const std::vector<std::string>& ids) {
  // Holds the kinds of the latest list alone. An id that can't be loaded is reported and gets no
  // entry, so a lookup must allow for a missing kind.
  loadedBackgroundTileExtensionsDict.clear();
  for (const std::string& id : ids) {
    if (const auto kind = LoadElement<BackgroundTileExtension>(id)) {
      loadedBackgroundTileExtensionsDict[id] = kind;
    } else {
      ReportProblem("Error[0]: tile resource can not be loaded: Elements/{}", id);
    }
  }
}

Ref<TileObject> World::CreateTileObjectIngame(Vec2 position, std::string_view elementId, bool generateChamber) {
  return CreateTileObjectIngame(position, LoadTileObjectTemplate(elementId), generateChamber);
}

Ref<TileObject> World::CreateTileObjectIngame(int x, int y, std::string_view elementId, bool generateChamber) {
  return CreateTileObjectIngame(GetPositionFromTiled(x, y), elementId, generateChamber);
}

// The order matters: the position comes first because the depth and the parent tile are worked out
// after it, and the object is in the lists before `onGenerated` runs, so handlers can find it
// there.
Ref<TileObject> World::CreateTileObjectIngame(Vec2 position, Ref<Pool> pool, bool generateChamber) {
  if (!pool) return nullptr;
  const Ref<TileObject> object = pool->GetElementToUse<TileObject>();
  object->GetNode().SetPosition3({position, 0});
  // Its first frame would do this too, but it is drawn before that, and a reused object has no first frame.
  object->GetNode().SetDepth(object->CalculateSortingZ());
  // The string is just the element id, so no stored keys come with it.
  object->DeserializeFromString(object->elementId);
  object->UpdateTileParent();
  RegisterTileObject(object, generateChamber);
  object->onGenerated();
  return object;
}

// The part shared by generated objects and those created in play. `generateChamber` matters for
// poops alone.
void World::RegisterTileObject(Ref<TileObject> object, bool generateChamber) {
  tileObjectsOnTheMap.push_back(object);
  ListIfOfKind(itemsOnTheMap, object);
  ListIfOfKind(enemiesOnTheMap, object);
  ListIfOfKind(charactersOnTheMap, object);
  ListIfOfKind(poopsOnTheMap, object);
  if (object->myPoop && generateChamber) object->myPoop->SetGenerateChamber();
}

// CreateTileObjectIngame doesn't pass through here, so it enters nothing in the lists below. An
// object must come through one of the two paths, not both, or it would be listed twice.
void World::RegisterGeneratedTileObject(Ref<TileObject> object) {
  RegisterTileObject(object, true);
  if (object->easySearchTurnedOn) easyTileObjectsOnTheMap.push_back(object);
  ListIfOfKind(buttonsObjects, object);
  ListIfOfKind(bellsObjects, object);
  ListIfOfKind(doorPoopStatuesObjects, object);
  if (const auto exit = object.As<TileObject_StartExit>()) {
    startexitsOnTheMap.push_back(exit);
    // A start point is in both lists, so GetExitWith can find it as well as GetStartingObjectWith.
    if (exit->isStartPoint) startingObjects.push_back(exit);
  }
}

// Tries each list whatever the object's kind, so the caller needn't know which ones it was entered
// in. One entry is removed per list, which matches one registration.
void World::UnregisterTileObject(Ref<TileObject> object) {
  const auto leave = [object](auto&... lists) { (RemoveFirst(lists, object), ...); };
  leave(tileObjectsOnTheMap, itemsOnTheMap, enemiesOnTheMap, poopsOnTheMap, charactersOnTheMap, easyTileObjectsOnTheMap,
        buttonsObjects, bellsObjects, doorPoopStatuesObjects, startingObjects, startexitsOnTheMap);
  // A poop also leaves the hero's squad, which would otherwise keep an object that is no longer on
  // the map.
  if (object->myPoop) leave(Player::Instance()->myPoops);
}

Ref<Pool> World::FindTileObjectsPoolWithId(std::string_view elementId) const {
  return worldElementsTileObjects_.GetPoolWithId(elementId);
}

// Looks among the registered templates and loads nothing, unlike LoadTileObjectTemplate.
Ref<PoolElementBehaviour> World::GetTemplate(std::string_view elementId) const {
  const Ref<PoolElementBehaviour> found = worldElementsTileObjects_.GetTypeWith(elementId);
  if (!found) LogInfo("");
  return found;
}

Ref<Item> World::GetItemWithId(std::string_view elementId) {
  const Ref<Pool> pool = FindTileObjectsPoolWithId(elementId);
  if (!pool) LogError("GetItemWithId id=={} pool is null", elementId);
  // The template's class is checked before an element is taken, so an id of another kind gives
  // null and takes nothing out of its pool.
  return pool && pool->GetTemplate().As<Item>() ? pool->GetElementToUse<Item>() : nullptr;
}

Ref<TileObject_Helper> World::GetWorldHelper(std::string_view name) const {
  return FirstOf(helpersOnTheMap, [name](auto& helper) { return helper.helperName == name; });
}

std::vector<Ref<TileObject_Helper>> World::GetWorldHelpers(std::string_view name) const {
  // Starts from a copy and drops what doesn't fit, so the result keeps the order of the map's list
  // and the list itself stays whole.
  std::vector<Ref<TileObject_Helper>> found = helpersOnTheMap;
  std::erase_if(found, [name](const auto& helper) { return !helper || helper->helperName != name; });
  return found;
}

Ref<TileObject_StartExit> World::GetExitWith(std::string_view linkId) const {
  return FirstWithLink(startexitsOnTheMap, linkId);
}

Ref<TileObject_StartExit> World::GetStartingObjectWith(std::string_view linkId) const {
  return FirstWithLink(startingObjects, linkId);
}

Ref<Character> World::GetCharacterFromTheMap(std::string_view elementId) const {
  return FirstOf(charactersOnTheMap, [elementId](auto& character) { return character.elementId == elementId; });
}

// The one name it knows is "Duck", which stands for the tutorial duck while that is marked as a
// conversation actor. Any other name is logged and gives null, even if such a character is on the
// map.
Ref<Character> World::GetCharacter(std::string_view actorName) const {
  const Ref<Character> actor = FirstOf(charactersOnTheMap, [actorName](auto& character) {
    return actorName == "Duck" && character.conversationActor && character.elementId == "Characters/DuckTutorial";
  });
  if (!actor) LogError("GetCharacter: wrong actor name");
  return actor;
}

}  // namespace grubbin
