// How a tile object plans a route and walks it.
#include "enemies/enemy.h"
#include "engine/base/problems.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/tile_object.h"
#include "world/tile_object/path_follower.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"

namespace grubbin {
namespace {

/// To either side, so that several poops do not all make for the same spot.
constexpr float kApproachSpreadDegrees = 60;
constexpr float kApproachRadiusFactor = 0.95f;

}  // namespace

void TileObject::TileObjectMove(GameplayTarget& target, MoveOptions options) {
  if (!isMoving) return ReportProblem("ERROR chcesz przesuwac tileObject ktory ma isMoving == false: {}", elementId);
  StartMove(target, std::move(options));
}

void TileObject::TileObjectMove(Ref<Node> targetPoint, MoveOptions options) {
  if (!isMoving) return ReportProblem("ERROR chcesz ruszac tileObject ktory ma isMoving == false: {}", elementId);
  // pointTarget_ is a member because the move keeps its address in moveTarget long after this call
  // returns.
  pointTarget_.SetPointHelper(targetPoint);
  StartMove(pointTarget_, std::move(options));
}

// One move runs at a time, so the old sequence is stopped first. Only the address of target is
// passed on, so the target must outlive the move.
void TileObject::StartMove(GameplayTarget& target, MoveOptions options) {
  moveSequenceHandle_.Stop();
  moveSequenceHandle_ = Start(MoveSequence(&target, std::move(options)));
}

Sequence TileObject::MoveSequence(GameplayTarget* target, MoveOptions options) {
  if (!target->GetTargetAsSceneObject()) co_return;
  moveInProgress = true;
  // Must come before the PathFollower, whose constructor already reads moveTarget.
  TileObjectMoveChangeTargetSceneObject(*target, std::move(options.onArrive));

  PathFollower follower(*this, std::move(options));
  for (bool going = follower.HasRoute(); going && !dead; going = follower.KeepGoing()) {
    if (follower.Advance()) co_await NextFrame();
  }

  // A copy, because the action may start another move.
  if (const ArrivalAction onArrive = actionOnArrive; onArrive && !dead) {
    // True only if nothing called StopMove meanwhile and the route led to the target, so a walk
    // that ended at a wall reports false.
    onArrive(moveInProgress && follower.ReachesTarget());
  }
  StopMove();
}

void TileObject::TileObjectMoveChangeTargetSceneObject(GameplayTarget& target, ArrivalAction onArrive) {
  moveTarget = &target;
  actionOnArrive = std::move(onArrive);
}

void TileObject::StopMove() {
  moveForce = Vec2(0);
  if (myBody) myBody->SetVelocity(Vec2(0));
  moveInProgress = false;
  moveSequenceHandle_.Stop();
}

Sequence TileObject::WaitForTileObjectMove() {
  do {
    co_await NextFrame();
  } while (moveInProgress);
}

bool TileObject::IgnoresTargetDistance() const { return myEnemy && myEnemy->ignoreTargetDistanceWhenAttacking; }

TileObject::Route TileObject::GetPath(Vec2 targetPos, float targetDistanceAround, bool isPoint, bool shootingTileObject,
                                      float additionalDistanceAround) {
  const Ref<Tile> targetTile = World::GetTileAtPosition(targetPos);
  if (!tileParent || !targetTile) return {};

  const Vec2 position = GetPosition();
  TiledPath path = TilesPathfinding::GetTiledPath(tileParent, targetTile, {.isFlying = isFlying});
  Route route{.points = std::move(path.points), .reachesTarget = path.targetAchieved};
  route.points.front() = position;

  if (shootingTileObject && AimFromAfar(route, targetPos, targetDistanceAround, additionalDistanceAround)) return route;

  const float standOff = targetDistanceAround + GetStopThreshold();
  if (route.reachesTarget) {
    route.points.push_back(isPoint ? targetPos : GetPositionOnRadiusTowards(targetPos, standOff));
  } else if (route.points.size() == 1) {
    const RaycastHit wall = Physics::Linecast(position, targetPos, kBlockerMask);
    if (wall) route.points.push_back(wall.point - Normalized(targetPos - position) * standOff);
  }
  return route;
}

// Returns true when the route is settled for a shooter, and false to let GetPath finish it as a
// walk.
bool TileObject::AimFromAfar(Route& route, Vec2 targetPos, float targetDistanceAround, float range) const {
  const Vec2 position = GetPosition();
  const Vec2 muzzle(GetThrowStartPosition());
  const Vec2 aim = targetPos - muzzle;
  const bool inRange = Length(aim) + GetStopThreshold() < range;

  if (inRange || route.reachesTarget) {
    if (LookForObstacles(muzzle, aim, distanceAroundMe + range + targetDistanceAround, false, true)) return false;
    // Two equal points make a route that HasRoute accepts and that has no length, so the move ends
    // without a step.
    if (inRange) route = {.points = {position, position}, .reachesTarget = true};
    return true;
  }

  if (LookForObstacles(targetPos, aim, range, false, true)) return false;
  const Vec2 direction = Normalized(targetPos - position);
  const RaycastHit wall = Physics::Linecast(position, targetPos, kBlockerMask);
  // Without a wall it stops at range from the target: 10 away with a range of 4, it walks 6. With
  // a wall it stops just short of it, and the route does not count as reaching the target.
  const Vec2 stand = wall ? wall.point - direction * GetStopThreshold() : targetPos - direction * range;
  route = {.points = {position, stand}, .reachesTarget = !wall};
  return true;
}

// Plans without moving. targetDistance is the straight line to the end of the route, not the
// length walked, and is 0 for an empty route, so exists has to be read first.
TileObject::PathTest TileObject::TryPath(const GameplayTarget& target, bool shootingTileObject,
                                         float additionalDistanceAround) {
  const Ref<Node> node = target.GetTargetAsSceneObject();
  if (!node) return {};
  const Route route = GetPath(node->Position(), target.GetDistanceAroundTarget(IgnoresTargetDistance()),
                              target.IsPointHelper(), shootingTileObject, additionalDistanceAround);
  return {.exists = route.reachesTarget,
          .targetDistance = route.points.empty() ? 0 : Distance(GetPosition(), route.points.back())};
}

Vec2 TileObject::GetPositionOnRadiusTowards(Vec2 targetPosition, float targetRadius) const {
  if (targetRadius == 0) return targetPosition;
  const Vec2 toTarget = targetPosition - GetPosition();
  const float radius = targetRadius * kApproachRadiusFactor;
  const float spread = Player::Instance()->myPoops.size() > 1 ? kApproachSpreadDegrees : 0;

  const Vec2 point = targetPosition - DirectionOf(AngleOf(toTarget) + Radians(Random::Range(-spread, spread))) * radius;
  const Ref<Tile> tile = World::GetTileAtPosition(point);
  // A spread point on a blocker or off the tiles is given up for the one straight between target
  // and mover. With the target at (10, 0), the mover at (0, 0) and a radius of 2, that is (8.1,
  // 0), as 0.95 * 2 is 1.9.
  return tile && !tile->IsBlocker() ? point : targetPosition - Normalized(toTarget) * radius;
}

bool TileObject::LookForObstacles(Vec2 position, Vec2 direction, float distance, bool testFly, bool testSee) const {
  const auto blocks = [=](const RaycastHit& hit) {
    // The collider sits on a child node, so the TileObject or Tile that owns it is looked for on
    // the parent.
    const Ref<Node> owner = hit.collider->GetNode().Parent();
    if (!owner) return false;
    if (const auto object = owner->GetComponent<TileObject>()) return object->IsTileObjectBlocking(testFly, testSee);
    const Ref<Tile> tile = owner->GetComponent<Tile>();
    return tile && tile->IsBlocker();
  };
  return std::ranges::any_of(
      Physics::RaycastAll(position, direction, distance, myEnemy ? kEnemyObstacleMask : kBlockerMask), blocks);
}

void TileObject::SetSpeedMultiplier(std::string_view name, float factor) {
  // A factor of 1 changes nothing in the product of GetTileObjectSpeed, so it is removed; 0.5 and
  // 1.5 together give 0.75.
  if (factor == 1) {
    RemoveSpeedMultiplier(name);
  } else {
    speedMultiplayers[name] = factor;
  }
}

float TileObject::GetTileObjectSpeed() {
  float speed = 1;
  for (const auto& [name, factor] : speedMultiplayers) speed *= factor;
  return speed;
}

}  // namespace grubbin
