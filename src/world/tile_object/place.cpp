// Where a tile object stands, and what it blocks.
#include <utility>

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "world/layers.h"
#include "world/tile_object.h"
#include "world/tile_object_collider.h"
#include "world/world.h"

namespace grubbin {
namespace {

PerRun<Ref<Node>> targetPointsParent;

Vec2 PositionOr(Ref<Node> node, Vec2 fallback) { return node ? node->Position() : fallback; }
Vec2 PositionOr(Ref<Collider> collider, Vec2 fallback) { return collider ? collider->GetNode().Position() : fallback; }

}  // namespace

void TileObject::SetPosition(Vec2 position) {
  // Placed before its first frame, it stands where it is put: its stored offset from its cell would move it again, and
  // be stored on top of the new place.
  if (firstUpdate) onStartOffset = Vec3(0);
  GetNode().SetPosition(position);
  UpdateTileParent();
}

Vec2 TileObject::GetTrueColliderPosition() const { return PositionOr(trueColliderSceneObject, GetPosition()); }
Vec2 TileObject::GetColliderCenter() const { return PositionOr(myCollider2D, GetPosition()); }
Vec2 TileObject::GetClickPointHelperPosition() const { return PositionOr(GetHelperWith("ClickPoint"), GetPosition()); }
Vec2 TileObject::GetStandPosition() const { return PositionOr(meshShadowSceneObject, GetPosition()); }

Vec2 TileObject::GetWhateverColliderPosition() const {
  return PositionOr(myCircleCollider2D, PositionOr(collider2DForClicking, GetPosition()));
}

Vec3 TileObject::GetThrowStartPosition() const {
  return throwStartPointTransform ? throwStartPointTransform->Position3() : Vec3(GetPosition(), 0);
}

Vec2 TileObject::GetActionPosition(bool directTowardObject, Vec2 fromPosition) const {
  if (actionPoint) return actionPoint->Position();
  if (!directTowardObject) return GetPosition();
  return GetPosition() - Normalized(GetPosition() - fromPosition) * (distanceAroundMe + GetStopThreshold());
}

float TileObject::CalculateSortingZ() const {
  const Vec2 position = GetPosition();
  return Tile::CalculateZ(position.x, position.y, sortingZOffset);
}

void TileObject::UpdateSortZ() { GetNode().SetDepth(CalculateSortingZ()); }

Ref<Node> TileObject::GetTargetPointsParentTransform() {
  if (!*targetPointsParent) *targetPointsParent = Stage::Find("TargetPoints");
  return *targetPointsParent;
}

void TileObject::UpdateTileParent(Ref<Tile> tile, bool forced) {
  if (tileParent && !tile && !forced && !isMoving) return;
  // A pooled object that joined a tile would be listed there for good.
  if (!GetNode().IsActiveSelf() && !inUse) return;
  if (!tile) tile = World::GetTileAtPosition(GetPosition());
  // Over a cell without a tile it stays on the last one, so that it is always stored exactly once.
  if (tile && tile != tileParent) tile->AddTileObject(this, true);
}

void TileObject::OnTileObjectAdded(Ref<Tile> newTile, Ref<Tile> oldTile, bool duringGameplay) {
  if (oldTile) oldTile->RemoveTileObject(this);
  tileParent = newTile;
  const auto event = duringGameplay && oldTile ? &TileObject::onStandOnGameplay : &TileObject::onStandOnGenerating;
  for (const Ref<TileObject>& object : Snapshot(newTile->tileObjects)) {
    if (object && object->inUse) ((*object).*event)();
  }
}

void TileObject::DestroyTileObjectFromWorld(bool destroySceneObject) {
  const Ref<World> world = World::Instance();
  if (tileParent) tileParent->RemoveTileObject(this);
  world->UnregisterTileObject(this);
  StopUse();
  if (!destroySceneObject) return;
  GetNode().Destroy();
  if (const Ref<Pool> pool = world->FindTileObjectsPoolWithId(elementId)) pool->OnDestroySceneObject(this);
}

void TileObject::SetEnable(bool enable) {
  tileObjectEnabled = enable;
  if (collider2DForClicking) collider2DForClicking->SetEnabled(enable);
}

void TileObject::SetBlocking(bool blocking) {
  if (!myCollider2D) return;
  myCollider2D->SetEnabled(blocking);
  const bool changed =
      myCollider2D->GetNode().Layer() == kBlockerLayer && std::exchange(isBlocking, blocking) != blocking;
  for (const Ref<TileObject>& blocker : artificialBlockersList) {
    if (blocker) blocker->SetBlocking(blocking);
  }
  // A gate that opens frees its cell as a death would, so the walls beside it round the corners that face the gap.
  if (changed && tileParent) TileObjectCollider::UpdateAround(*tileParent);
}

bool TileObject::IsTileObjectBlocking(bool testFlying, bool testSeeing) {
  if (dead || (testFlying && canFlyThroughMe) || (testSeeing && canSeeThrough)) return false;
  return isBlocking && tileObjectEnabled;
}

}  // namespace grubbin
