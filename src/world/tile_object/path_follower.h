#pragma once

#include "world/tile_object.h"

namespace grubbin {

/// The state of one move: the route, the point on it that the mover heads for, and the tests for having arrived.
class PathFollower {
 public:
  PathFollower(TileObject& mover, MoveOptions options);

  bool HasRoute() const { return route_.points.size() >= 2; }
  bool ReachesTarget() const { return route_.reachesTarget; }

  /// Sets the mover's force, and tells whether any of the route is left.
  bool Advance();
  /// False once the mover has arrived or has nowhere to go. Plans again when the target has moved.
  bool KeepGoing();

 private:
  const GameplayTarget& Target() const { return *mover_.moveTarget; }
  void Plan();
  void SkipPointIfWayIsFree();
  /// How much nearer the point the mover has come since the last frame.
  float NoteProgressTowards(Vec2 point);
  bool IsAtPoint(Vec2 point, float progress) const;
  bool IsWithinReach(const Node& target) const;
  bool HasTargetMoved(Vec2 targetPosition) const;

  TileObject& mover_;
  MoveOptions options_;
  bool ignoreTargetDistanceAround_;
  float myDistanceAround_;
  Vec2 targetPos_;
  TileObject::Route route_;
  std::size_t targetIdx_ = 1;
  float distanceToTheLastPoint_ = 0;
  float lastDistanceToPoint_ = kUnlimitedSight;
};

}  // namespace grubbin
