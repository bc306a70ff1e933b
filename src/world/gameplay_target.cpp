/*
 * Answers questions about a target that may be the hero, a poop, another tile object, an enemy or
 * a bare point. `GetAnyTileObject` folds the middle three into one, and the other methods add the
 * hero and the point where these make sense.
 */
#include "world/gameplay_target.h"

#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "world/tile_object.h"

namespace grubbin {

void GameplayTarget::SetPlayer() { Only(playerTarget, Player::Instance()); }

Ref<TileObject> GameplayTarget::GetAnyTileObject() const {
  if (poopTarget) return poopTarget;
  return tileObjectTarget ? tileObjectTarget : Ref<TileObject>(enemyTarget);
}

Ref<Node> GameplayTarget::GetTargetAsSceneObject() const {
  if (playerTarget) return &playerTarget->GetNode();
  const Ref<TileObject> object = GetAnyTileObject();
  // The point is the last resort and may be null, so callers can get null.
  return object ? &object->GetNode() : pointHelperTarget;
}

Ref<Node> GameplayTarget::GetTrueColliderTargetAsSceneObject() const {
  const Ref<TileObject> object = GetAnyTileObject();
  if (object && object->trueColliderSceneObject) return object->trueColliderSceneObject;
  if (playerTarget && playerTarget->myCollider) return &playerTarget->myCollider->GetNode();
  return GetTargetAsSceneObject();
}

float GameplayTarget::GetDistanceAroundTarget(bool ignoreTargetDistanceAround) const {
  if (ignoreTargetDistanceAround) return 0;
  const Ref<TileObject> object = GetAnyTileObject();
  // The hero and a bare point are no tile objects here and get the common stop threshold.
  return object ? object->distanceAroundMe : TileObject::GetStopThreshold();
}

bool GameplayTarget::IsTargetAlive() const {
  if (playerTarget) return !playerTarget->playerDead;
  const Ref<TileObject> object = GetAnyTileObject();
  // A bare point is never alive.
  return object && !object->dead;
}

bool GameplayTarget::HasAnyTarget() const {
  // A dead poop or tile object no longer counts as a target, while an enemy counts without a look
  // at `dead`.
  if (poopTarget || tileObjectTarget) return IsTargetAlive();
  return playerTarget || enemyTarget || pointHelperTarget;
}

bool GameplayTarget::IsTileObjectButton() const { return tileObjectTarget && tileObjectTarget->buttonTileObject; }

}  // namespace grubbin
