/*
 * Steers one tile object along a route, frame by frame. The constructor plans the route or takes a
 * ready one; MoveSequence then calls Advance, waits a frame and asks KeepGoing, until that returns
 * false. Advance only writes the mover's moveForce, which FixedUpdate turns into a push on the
 * body. The target is read through the mover's moveTarget each time, so that must be set before
 * construction and stay valid. targetPos_ holds where the target stood at the last plan, and
 * straying from it leads to a new one.
 */
#include "world/tile_object/path_follower.h"

#include "core/globals.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "world/layers.h"

namespace grubbin {
namespace {

constexpr float kStopThreshold = TileObject::GetStopThreshold();
constexpr float kReplanDisplacement = 0.25f;
constexpr float kLookAheadMargin = 0.001f;
/// Less progress than this in a frame is standing still.
constexpr float kStandstill = 0.002f;

bool BelongsTo(const RaycastHit& hit, const Node* owner) { return hit.collider->GetNode().Parent() == owner; }

}  // namespace

// The caller must have checked that the target has a scene object, as MoveSequence does, since its
// position is read here without a test.
PathFollower::PathFollower(TileObject& mover, MoveOptions options)
    : mover_(mover),
      options_(std::move(options)),
      ignoreTargetDistanceAround_(mover.IgnoresTargetDistance()),
      myDistanceAround_(mover.distanceAroundMe + options_.additionalDistanceAround),
      targetPos_(Target().GetTargetAsSceneObject()->Position()) {
  if (const Ref<TileObject> object = Target().GetTileObject(); object && !object->canShootToMe) {
    options_.shootingTileObject = false;
    options_.additionalDistanceAround = 0;
    myDistanceAround_ = 0;
  }

  if (options_.pointsObtainedBefore) {
    route_ = {.points = std::move(*options_.pointsObtainedBefore), .reachesTarget = true};
  } else {
    Plan();
  }
}

void PathFollower::Plan() {
  route_ = mover_.GetPath(targetPos_, Target().GetDistanceAroundTarget(ignoreTargetDistanceAround_),
                          Target().IsPointHelper(), options_.shootingTileObject, options_.additionalDistanceAround);
  // Point 0 is the mover's own position, so the first one to head for is 1.
  targetIdx_ = 1;
}

bool PathFollower::Advance() {
  SkipPointIfWayIsFree();
  const Vec2 position = mover_.GetPosition();
  mover_.moveForce = Normalized(route_.points[targetIdx_] - position) * mover_.GetTileObjectSpeed();
  distanceToTheLastPoint_ = Distance(position, route_.points.back());
  return distanceToTheLastPoint_ > kStopThreshold && mover_.moveInProgress;
}

void PathFollower::SkipPointIfWayIsFree() {
  if (targetIdx_ + 1 >= route_.points.size()) return;
  const Vec2 position = mover_.GetPosition();
  const Vec2 toNext = route_.points[targetIdx_ + 1] - position;
  const float radius = mover_.distanceAroundMe;

  // The ray starts at the mover's own radius and stops just before the next point: with a radius
  // of 0.5 and 3 to go, it covers 2.499 from 0.5 on. A flying mover gets an empty hit, so its way
  // counts as free.
  const RaycastHit hit = mover_.isFlying ? RaycastHit{}
                                         : Physics::Raycast(position + Normalized(toNext) * radius, toNext,
                                                            Length(toNext) - radius - kLookAheadMargin, kBlockerMask);
  if (!hit || Distance(position, route_.points[targetIdx_]) <= radius ||
      BelongsTo(hit, Target().GetTargetAsSceneObject().Get())) {
    ++targetIdx_;
  }
}

bool PathFollower::KeepGoing() {
  const Ref<Node> target = Target().GetTargetAsSceneObject();
  if (!target) return false;

  if (Target().IsPointHelper()) {
    if (IsAtPoint(target->Position(), NoteProgressTowards(target->Position()))) return false;
  } else if (IsWithinReach(*target)) {
    return false;
  } else if (HasTargetMoved(target->Position())) {
    targetPos_ = target->Position();
    Plan();
    if (!HasRoute()) return false;
    // The value from Advance belongs to the old route and could end the move too early.
    distanceToTheLastPoint_ = Distance(mover_.GetPosition(), route_.points.back());
  }
  return distanceToTheLastPoint_ > kStopThreshold && mover_.moveInProgress;
}

float PathFollower::NoteProgressTowards(Vec2 point) {
  const float distance = Distance(mover_.GetPosition(), point);
  return std::exchange(lastDistanceToPoint_, distance) - distance;
}

bool PathFollower::IsAtPoint(Vec2 point, float progress) const {
  const Vec2 position = mover_.GetPosition();
  const float step = mover_.GameDeltaTime();
  const Vec2 velocity = mover_.myBody ? mover_.myBody->Velocity() : Vec2(0);
  if (Globals::WillMoveCrossTheTarget(position, velocity * step, point, kStopThreshold)) return true;

  // A body cannot get to a point that lies close to a wall, so being stopped there has to do.
  const float distance = Distance(position, point);
  // A paused game has a step of 0 and must not pass for an arrival.
  const bool stopped = progress < kStandstill && step > 0;
  if (!stopped || !mover_.myCollider2D) return false;
  const float diameter = mover_.myCollider2D->Bounds().Size().x;
  return distance <= diameter && Physics::Raycast(position, point - position, diameter, kBlockerMask);
}

bool PathFollower::IsWithinReach(const Node& target) const {
  const Vec2 position = mover_.GetPosition();
  const float reach = myDistanceAround_ + Target().GetDistanceAroundTarget(ignoreTargetDistanceAround_);
  const bool ranged = options_.shootingTileObject;
  if (!ranged && Distance(position, target.Position()) > reach) return false;

  const Vec2 direction = Normalized(Target().GetTrueColliderTargetAsSceneObject()->Position() - position);
  const RaycastHit hit = Physics::Raycast(position - direction * kStopThreshold, direction, reach,
                                          ranged ? kLineOfFireMask : kBlockerMask);
  // A walker is content with a ray that meets nothing; a shooter needs it to meet the target
  // first, and counts the distance from its muzzle.
  if (!ranged) return !hit || BelongsTo(hit, &target);
  return hit && BelongsTo(hit, &target) && Distance(Vec2(mover_.GetThrowStartPosition()), hit.point) <= reach;
}

bool PathFollower::HasTargetMoved(Vec2 targetPosition) const {
  // Beyond distanceToSee the mover keeps to its old route, towards where the target was.
  if (Distance(mover_.GetPosition(), targetPosition) >= options_.distanceToSee) return false;
  const bool onLastLeg = targetIdx_ + 1 == route_.points.size();
  // Before the last leg a shift of up to 0.25 keeps the route, as there are still points to walk;
  // on the last leg kStopThreshold decides.
  return Distance(targetPosition, targetPos_) > (onLastLeg ? kStopThreshold : kReplanDisplacement);
}

}  // namespace grubbin
