#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "world/layers.h"

namespace grubbin {

class Player;
class PlayerActions;
class Tile;
class TileObject;

/// Walks the hero, along a route after a tap or wherever the stick points, with his animations, dust and footsteps.
class PlayerMoving : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void FixedUpdate() override;
  void Update() override;

  void PlayerMove(Vec2 targetPos, Ref<TileObject> tileObjectAction, bool pathFindingEnabled);
  void StopMove(bool andStartIdleAnimationAfter);
  void JoystickMove(Vec2 joystickVector);
  bool IsInMove() const { return moveInProgress_; }
  bool IsMoveWithPathfinding() const { return moveWithPathfinding_; }
  bool IsJoystickMoveInProgress() const;
  Vec2 GetTargetPosition() const { return targetPosition_; }
  Vec2 GetLastMoveVector() const { return lastMoveVector_; }

  /// With his upgrade, the ground and his status effects.
  float GetSpeed() const;
  float GetMaxSpeed() const { return speed2; }
  void SetPlayerSpeed(float speed) { speed2 = speed; }
  void SetSpeedMultiplier(std::string_view name, float factor);

  /// "idle" gives "idle_left" while he faces left.
  std::string GetDirectionAnimationName(std::string_view name, std::string_view dirName = "") const;
  void UpdateDirectionName(Vec2 direction);
  void StartWalkAnimation() { StartGait("walks"); }
  void StartIdleAnimation() { StartGait("idle"); }
  void StartIdleTowardsPosition(Vec2 position);
  void PlayWalkSound();
  void StopWalkSound();

  float speed2 = 0.92f;
  /// Set by the town portal: no pause holds him, or anybody else.
  bool ignoreInputBlockers = false;

 private:
  /// A walk to a tapped place.
  struct Walk {
    Vec2 target;
    Ref<TileObject> object;
    std::vector<Vec2> points{};
    bool pathExists = false;
    std::size_t targetIdx = 1;
    bool lookForNextPoint = true;
    bool cancelMove = false;
    float stalledFor = 0;
  };

  /// A stick's push that a wall holds him against.
  struct Wedge {
    Vec2 push{0};
    float heldFor = 0;
    /// Where the way round leads him, even where it starts backwards, until he can walk straight there.
    std::optional<Vec2> aim;
  };

  Sequence MoveSequence(Walk walk, bool pathFindingEnabled);
  /// His tile, or while it blocks the free one that he counts as standing on (`Player::GetFreeTileUnder`), which his
  /// squad lines up from too.
  Ref<Tile> RouteStart(Ref<Tile> tile) const;
  /// A stick's push, turned along the way round a wall that stands in it.
  Vec2 SteerRoundWalls(Vec2 stick);
  /// Whether the push is turned along the route that a tap at its aim would take, which starts along `heading`: only a
  /// short way round, and one that turns him by more than 120 degrees only once the push has held him still; that
  /// way he then keeps to.
  bool TakesTheWayRound(const Walk& walk, Vec2 heading, Vec2 push);
  bool IsStraightWayBlocked(Vec2 target) const;
  /// Counts how long the push has held him still, and drops a way round that he can now leave for the straight way.
  void FollowWedge(Vec2 push);
  /// Whether a wall, or what else the mask names, stands in his way, were he to walk from one point to the other.
  bool IsWayBlocked(Vec2 from, Vec2 to, std::uint32_t mask = kBlockerMask) const;
  /// The last point of the route that he could walk to straight from the given one.
  std::size_t FarthestInSight(const std::vector<Vec2>& route, std::size_t from) const;
  /// How much longer the route is than the straight way to its end, as he walks it, cutting the corners he can.
  float WalkedDetour(const std::vector<Vec2>& route) const;
  void PlanRoute(Walk& walk, Ref<Tile> start) const;
  void CutCorner(Walk& walk) const;
  void Steer(Walk& walk);
  bool GoesOn(Walk& walk) const;
  void Arrive(const Walk& walk);
  bool IsWithinReach(const TileObject& object, Vec2 position) const;
  float CurrentPace() const;
  void StartGait(std::string_view name);
  void TrailDust();
  void CreateDustParticles() const;

  Ref<Player> player_;
  Ref<PlayerActions> actions_;
  OrderedMap<float> speedMultiplayers_;
  std::string directionName_ = "left";
  SequenceHandle moveSequence_;
  bool moveInProgress_ = false;
  bool moveWithPathfinding_ = false;
  bool walkSoundPlaying_ = false;
  Vec2 targetPosition_{0};
  Vec2 moveForceVector_{0};
  Vec2 joystickForceVector_{0};
  Vec2 lastMoveVector_{0};
  Wedge wedge_;
  float dustTimer_ = 0;
};

}  // namespace grubbin
