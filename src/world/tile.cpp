/*
 * Builds a tile from its stored TileLow and tracks the objects standing on it. Create places the
 * tile, then CreateTileObject draws each object from a pool, restores it, lets a barrier's
 * mechanic restyle it and adds it to tileObjects. That list feeds the blocking test, the lookups
 * and the speed modificator, which is recomputed on adding and removing.
 */
#include "world/tile.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/tile_mechanic.h"
#include "world/tile_object_collider.h"
#include "world/world.h"
#include "world/world_generator.h"

namespace grubbin {

void Tile::Describe(Fields& fields) {
  PoolElementBehaviour::Describe(fields);
  fields("isBlocker", isBlocker);
  fields("showGroundCursor", showGroundCursor);
}

void Tile::OnCreated() {
  spriteRenderer = GetNode().Find<SpriteRenderer>("Mesh");
  myCollider = GetNode().Find<BoxCollider>("Collider");
  tileObjectCollider = GetNode().Find<TileObjectCollider>("Collider");
  tileMechanic = GetNode().GetComponent<TileMechanic>();
  // Comes last because a mechanic may use the parts found above: the ground mechanic reads the
  // tile's spriteRenderer at once.
  if (tileMechanic) tileMechanic->OnAwake(this);
}

void Tile::Create(int gX, int gY, const TileLow& tileLow) {
  myTileLow = tileLow;
  // Must precede the loop, since each object copies its position from this tile's node.
  SetPositionFrom(gX, gY);
  for (const StoredKeys& stored : tileLow.tileObjects) Guarded([&] { CreateTileObject(stored); });
}

void Tile::CreateTileObject(const StoredKeys& stored) {
  const Ref<World> world = World::Instance();
  const std::string id = TileLow::GetDeserializedTileObjectFullId(stored);
  const Ref<Pool> pool = world->FindTileObjectsPoolWithId(id);
  if (!pool) return LogError("Error: nie znaleziono poola dla: {}", id);

  const Ref<TileObject> object = pool->GetElementToUse<TileObject>();
  object->GetNode().SetPosition3(GetNode().Position3());
  object->DeserializeFromDictionary(stored);
  world->RegisterGeneratedTileObject(object);
  // Runs after the stored keys are read, so the barrier's colour and depth go on top of the
  // restored state.
  OnCreateBarrierTile(object);
  AddTileObject(object, false);
  WorldGenerator::Instance()->onGeneratedTileObjects.push_back(object);
}

void Tile::SetPositionFrom(int x, int y) {
  globalX = x;
  globalY = y;
  const Vec2 centre = World::GetPositionFromTiled(x, y);
  // A centre at (200, 30) gets the depth 30 - 200 / 100 = 28.
  GetNode().SetPosition3({centre, CalculateZ(centre.x, centre.y)});
}

void Tile::CopyPositionFrom(const Tile& other) {
  globalX = other.globalX;
  globalY = other.globalY;
  GetNode().SetPosition3(other.GetNode().Position3());
}

bool Tile::IsBlocker(const BlockerQuery& query) const {
  if (!inUse) return false;
  if (isBlocker && !(query.layersToIgnore & kBlockerMask)) return true;
  if (query.playerIsBlocking && Player::Instance()->playerTileParent == this) return true;
  return std::ranges::any_of(tileObjects, [&query](const Ref<TileObject>& object) {
    if (!object) return false;
    const Node& node = object->GetNode();
    // The shift binds tighter than the &: layer 3 gives the bit 8, and the object is skipped if
    // layersToIgnore holds that bit. The remainder keeps the shift within the mask's 32 bits.
    if (query.explicitObject == &node || query.layersToIgnore & 1U << node.Layer() % 32) return false;
    return object->IsTileObjectBlocking(query.isFlying, query.isLooking);
  });
}

void Tile::AddTileObject(Ref<TileObject> tileObject, bool duringGameplay) {
  tileObjects.push_back(tileObject);
  tileObject->OnTileObjectAdded(this, tileObject->tileParent, duringGameplay);
  UpdateSpeedModificator();
}

void Tile::RemoveTileObject(Ref<TileObject> tileObject) {
  RemoveFirst(tileObjects, tileObject);
  UpdateSpeedModificator();
}

void Tile::DestroyTileObjects() {
  // Walks a copy, because a destroyed object leaves its tile, which changes tileObjects during the
  // loop.
  for (const Ref<TileObject>& object : Snapshot(tileObjects)) {
    if (object) object->DestroyTileObjectFromWorld();
  }
  tileObjects.clear();
}

void Tile::OnCreateBarrierTile(Ref<TileObject> tileObject) {
  const auto barrier = IsBarrier() ? tileMechanic.As<TileMechanic_Barrier>() : nullptr;
  if (barrier) barrier->PrepareTileObjects(*tileObject);
}

Ref<TileObject> Tile::GetTileObjectWith(std::string_view id) const {
  const auto found = std::ranges::find_if(
      tileObjects, [id](const Ref<TileObject>& object) { return object && object->elementId == id; });
  return found == tileObjects.end() ? nullptr : *found;
}

bool Tile::IsTileWithPoop() const {
  return std::ranges::any_of(tileObjects, [](const Ref<TileObject>& object) { return object && object->myPoop; });
}

void Tile::UpdateSpeedModificator() {
  // Starts again from 1, as dividing out a leaving object would fail for a modificator of 0. Two
  // objects of 0.5 give 0.25.
  tileSpeedModificator = 1;
  for (const Ref<TileObject>& object : tileObjects) {
    if (object) tileSpeedModificator *= object->speedModificator;
  }
}

}  // namespace grubbin
