#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace grubbin {

class Bullet;
class Enemy;
class Node;
class Player;
class PoolElementBehaviour;
class Poop;
class TileObject;

namespace Globals {

/// What `IsStandAround` found.
struct StandOnTileStruct {
  enum class OptimizationType {
    AllInstances,
    /// Only the flags are set.
    InstancesNotNeeded,
    FirstInstanceOnly,
    OneClosestInstanceOnly,
    /// Like the closest, but what lies ahead of the hero counts as up to a unit nearer.
    OneClosestMulCosToPlayerAngleInstanceOnly,
  };
  enum class RangeShapeType { Radius, Ellipse };
  enum class RangeTestType { OnlyDistance, TryRaycast };

  bool IsAnyStand() const { return isPlayerStand || isPoopStand || isEnemyStand || isTileObjectStand || isBulletStand; }
  /// Hurts whatever was found, bullets aside, and gives it the named status effect, if any.
  void HurtOnStanding(int playerHurtValue, int hurtValue, std::string_view modificatorOnHurt,
                      Ref<TileObject> perpetrator) const;

  OptimizationType optimizationType = OptimizationType::AllInstances;
  bool isPlayerStand = false;
  Ref<Player> player;
  bool isPoopStand = false;
  std::vector<Ref<Poop>> poops;
  bool isEnemyStand = false;
  std::vector<Ref<Enemy>> enemies;
  bool isTileObjectStand = false;
  std::vector<Ref<TileObject>> tileObjects;
  bool isBulletStand = false;
  std::vector<Ref<Bullet>> bullets;

  /// Over all the kinds that were looked for; only with the two "closest" optimisations.
  Ref<PoolElementBehaviour> elementClosest;
  float distanceElementClosest = std::numeric_limits<float>::max();
};

using OptimizationType = StandOnTileStruct::OptimizationType;
using RangeShapeType = StandOnTileStruct::RangeShapeType;
using RangeTestType = StandOnTileStruct::RangeTestType;

struct AreaQuery {
  bool lookForPlayer = false;
  bool lookForMyPoops = false;
  bool lookForSummonedPoops = false;
  bool lookForEnemies = false;
  bool lookForTileObjectsThatCanBeHurted = false;
  bool lookForBullets = false;
  OptimizationType optimization = OptimizationType::AllInstances;
  RangeShapeType shapeType = RangeShapeType::Radius;
  RangeTestType rangeTestType = RangeTestType::OnlyDistance;
  /// False finds only enemies that have noticed someone.
  bool enemiesStandsOnIdle = true;
  /// Asked for the hero's aim: objects count when poops can be sent at them.
  bool fromPlayer = false;
};

/// Who stands around a point. The asking object, which may be none, is never found, decides what counts as hurtable,
/// and does not block its own sight.
StandOnTileStruct IsStandAround(Ref<TileObject> parentTileObject, Vec2 position, float radius, const AreaQuery& query);

bool IsInRange(Vec2 centre, float radius, Vec2 position, RangeShapeType shapeType);
/// Whether no wall lies within `radius` on the way to the target. The colliders of `parent`'s children do not count.
bool TestRaycast(Vec2 position, float radius, Vec2 targetPosition, Ref<Node> parent);

}  // namespace Globals
}  // namespace grubbin
