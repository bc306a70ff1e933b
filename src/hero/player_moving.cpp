#include "hero/player_moving.h"

#include "core/animation_framework.h"
#include "core/geometry.h"
#include "core/globals.h"
#include "core/input_manager.h"
#include "core/sounds_for_tile_object.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "hero/player_actions.h"
#include "hero/upgrades.h"
#include "interface/particles_manager.h"
#include "world/layers.h"
#include "world/tiles_pathfinding.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kWalkingForce = 0.5f;
constexpr float kNoticeableForce = 0.25f;
constexpr float kSlowestTurningSpeed = 0.001f;
constexpr float kCancellingStick = 0.5f;
constexpr float kCornerReach = 0.1f;
constexpr float kArrivalReach = 0.2f;
constexpr float kCrossingStep = 0.05f;
/// He gives up after pushing against something for this long, at less than this speed.
constexpr float kLongestStall = 0.5f;
constexpr float kStallSpeed = 0.1f;
constexpr float kLongestRestBetweenSteps = 0.2f;
/// How near a wall must stand in a stick's way before the push is turned round it.
constexpr float kStickReach = World::tileSize / 2;
/// How far ahead of him a stick's push is taken to aim, when a wall stands in its way.
constexpr float kStickAim = 3 * World::tileSize;
/// Where that point falls in a wall, the aim moves on along the push up to this far: the push means the ground past the
/// wall, not its near side.
constexpr float kFarthestStickAim = 5 * World::tileSize;
/// The most that the way round may turn from the push, 120 degrees: sideways out of a corner and a little back, but
/// not back the way he came.
constexpr float kLeastAlignment = -0.5f;
/// A push held still against a wall for this long takes the way round, even one that starts backwards: out of the
/// pocket beside a torch, say, which only a step back round it leaves.
constexpr float kLongestWedge = 0.2f;
/// How much longer than the straight way any way round may be, as he walks it: about as wide as the view, so that he
/// goes back round a column of rocks to the gap below it, which the player sees, but not the long way round a wall.
constexpr float kLongestDetour = 12 * World::tileSize;
/// A push turned by more than 45 degrees from the one that wedged him is another push.
constexpr float kSteadyPush = 0.7f;

constexpr std::string_view kDust = "Particles/Dust";
constexpr Color kDustColor{1, 1, 1, 0};
constexpr float kDustOffset = 0.015f;

/// Open ground along a stick's push, past a wall that the point ahead of him falls in.
Vec2 StickAim(Vec2 position, Vec2 push) {
  for (float ahead = kStickAim; ahead <= kFarthestStickAim; ahead += World::tileSize / 2) {
    const Ref<Tile> tile = World::GetTileAtPosition(position + push * ahead);
    if (tile && !tile->IsBlocker()) return position + push * ahead;
  }
  return position + push * kStickAim;
}

}  // namespace

void PlayerMoving::Describe(Fields& fields) { fields("speed2", speed2); }

void PlayerMoving::OnCreated() {
  player_ = GetNode().GetComponent<Player>();
  actions_ = GetNode().GetComponent<PlayerActions>();
}

void PlayerMoving::FixedUpdate() {
  if (!player_->IsInputEnabled() || actions_->GetPoopingInProgress()) joystickForceVector_ = Vec2(0);
  if (player_->IsGamePlayPaused()) return;

  const Vec2 force = moveInProgress_ ? moveForceVector_ : joystickForceVector_;
  player_->MoveWithForce(force);
  if (Length(force) > kNoticeableForce) lastMoveVector_ = force;
}

void PlayerMoving::Update() {
  GetNode().SetDepth(Player::CalculatePosition3D(player_->GetPosition()).z);
  const Vec2 velocity = player_->myBody->Velocity();
  if (Length(velocity) > kSlowestTurningSpeed) UpdateDirectionName(velocity);
}

float PlayerMoving::GetSpeed() const {
  float factor = player_->playerTileParent ? player_->playerTileParent->tileSpeedModificator : 1;
  for (const auto& [name, multiplier] : speedMultiplayers_) factor *= multiplier;
  return factor * (speed2 + UpgradeValue("GrubbinSpeed"));
}

float PlayerMoving::CurrentPace() const { return player_->hurtInProgress ? GetSpeed() / 2 : GetSpeed(); }

void PlayerMoving::SetSpeedMultiplier(std::string_view name, float factor) {
  if (factor == 1) {
    speedMultiplayers_.Remove(name);
  } else {
    speedMultiplayers_[name] = factor;
  }
}

void PlayerMoving::JoystickMove(Vec2 joystickVector) {
  joystickForceVector_ = SteerRoundWalls(joystickVector) * CurrentPace();
  if (IsJoystickMoveInProgress()) {
    StartWalkAnimation();
  } else if (!moveInProgress_) {
    StartIdleAnimation();
  }
}

bool PlayerMoving::IsJoystickMoveInProgress() const { return Length(joystickForceVector_) > kWalkingForce; }

void PlayerMoving::PlayerMove(Vec2 targetPos, Ref<TileObject> tileObjectAction, bool pathFindingEnabled) {
  StopMove(pathFindingEnabled);
  // A move that ends inside this call may have started its successor, whose handle has to stay.
  const SequenceHandle move = Start(MoveSequence({targetPos, tileObjectAction}, pathFindingEnabled));
  if (move.IsRunning()) moveSequence_ = move;
}

void PlayerMoving::StopMove(bool andStartIdleAnimationAfter) {
  std::exchange(moveSequence_, {}).Stop();
  moveInProgress_ = false;
  if (!andStartIdleAnimationAfter) return;
  StopWalkSound();
  StartIdleAnimation();
}

Sequence PlayerMoving::MoveSequence(Walk walk, bool pathFindingEnabled) {
  moveWithPathfinding_ = pathFindingEnabled;
  targetPosition_ = walk.target;
  const Ref<Tile> tile = World::GetTileAtPosition(player_->GetPosition());
  if (!tile) {
    if (player_->playerTileParentOld) player_->SetPosition(player_->playerTileParentOld->GetPosition());
    co_return;
  }

  moveInProgress_ = true;
  PlayWalkSound();
  // A walk straight at the finger would only push him against a wall, and lodge him in its corners and pockets.
  if (pathFindingEnabled || IsStraightWayBlocked(walk.target)) {
    PlanRoute(walk, RouteStart(tile));
  } else {
    walk.points = {tile->GetPosition(), walk.target};
  }
  if (InputManager::Instance()->GetClickDown()) CreateDustParticles();

  for (bool walking = walk.points.size() > 1; walking; walking = GoesOn(walk)) {
    if (player_->playerDead) {
      moveInProgress_ = false;
      StopWalkSound();
      co_return;
    }
    TrailDust();
    StartWalkAnimation();
    CutCorner(walk);
    Steer(walk);
    co_await NextFrame();
  }
  Arrive(walk);
}

void PlayerMoving::PlanRoute(Walk& walk, Ref<Tile> start) const {
  const Vec2i targetCell = World::GetTiledPosition(walk.target);
  const Ref<Tile> targetTile = World::GetTileAtTiledPosition(targetCell);
  const bool stopsBeside = targetTile && (walk.object || targetTile->IsBlocker());
  TiledPath path = TilesPathfinding::GetTiledPath(start->GetCell(), targetCell, stopsBeside ? targetTile : nullptr);

  walk.pathExists = path.targetAchieved;
  walk.points = std::move(path.points);
  if (walk.points.empty()) walk.points.emplace_back();
  walk.points.front() = player_->GetPosition();
  if (walk.pathExists) {
    walk.points.push_back(walk.object ? walk.object->GetActionPosition(true, walk.points.back()) : walk.target);
  }
}

Ref<Tile> PlayerMoving::RouteStart(Ref<Tile> tile) const {
  const Ref<Tile> free = tile->IsBlocker() ? player_->GetFreeTileUnder() : nullptr;
  return free ? free : tile;
}

Vec2 PlayerMoving::SteerRoundWalls(Vec2 stick) {
  const Ref<Tile> tile = player_->playerTileParent;
  if (!tile || Length(stick) <= kNoticeableForce) {
    wedge_ = {};
    return stick;
  }
  const Vec2 position = player_->GetPosition();
  const Vec2 push = Normalized(stick);
  FollowWedge(push);
  // Only a wall that he is about to meet: one farther off would turn him away before he could walk up to it.
  if (!wedge_.aim && !IsStraightWayBlocked(position + push * kStickReach)) return stick;

  // Along the route that a tap there would take, as far as he can see along it.
  Walk walk{.target = wedge_.aim.value_or(StickAim(position, push))};
  PlanRoute(walk, RouteStart(tile));
  if (walk.points.size() < 2) return stick;
  const Vec2 heading = Normalized(walk.points[FarthestInSight(walk.points, 0)] - position);
  return TakesTheWayRound(walk, heading, push) ? heading * Length(stick) : stick;
}

bool PlayerMoving::TakesTheWayRound(const Walk& walk, Vec2 heading, Vec2 push) {
  // Sideways as well as back: the long way along a wall would take him off the screen to a place nobody chose.
  const bool shortWayRound = WalkedDetour(walk.points) <= kLongestDetour;
  if (wedge_.aim || wedge_.heldFor > kLongestWedge) {
    wedge_.aim = walk.pathExists && shortWayRound ? std::optional(walk.target) : std::nullopt;
  }
  return wedge_.aim || (shortWayRound && Dot(heading, push) > kLeastAlignment);
}

void PlayerMoving::FollowWedge(Vec2 push) {
  if (Dot(push, wedge_.push) < kSteadyPush) wedge_ = {.push = push};
  const bool held = Length(player_->myBody->Velocity()) < kStallSpeed && GetSpeed() > 0;
  wedge_.heldFor = held ? wedge_.heldFor + player_->GetDeltaTime() : 0;
  if (wedge_.aim && !IsStraightWayBlocked(*wedge_.aim)) wedge_.aim.reset();
}

std::size_t PlayerMoving::FarthestInSight(const std::vector<Vec2>& route, std::size_t from) const {
  std::size_t next = from + 1;
  while (next + 1 < route.size() && !IsWayBlocked(route[from], route[next + 1])) ++next;
  return next;
}

float PlayerMoving::WalkedDetour(const std::vector<Vec2>& route) const {
  float length = 0;
  for (std::size_t from = 0; from + 1 < route.size();) {
    const std::size_t to = FarthestInSight(route, from);
    length += Distance(route[from], route[to]);
    from = to;
  }
  return length - Distance(route.front(), route.back());
}

bool PlayerMoving::IsStraightWayBlocked(Vec2 target) const { return IsWayBlocked(player_->GetPosition(), target); }

bool PlayerMoving::IsWayBlocked(Vec2 from, Vec2 to, std::uint32_t mask) const {
  const float radius = player_->myCollider->Radius();
  const float length = Distance(from, to);
  return length > 0 &&
         static_cast<bool>(Globals::RaycastWithWidth(from, (to - from) / length, length, radius, radius, mask));
}

void PlayerMoving::CutCorner(Walk& walk) const {
  if (walk.targetIdx + 1 >= walk.points.size() || !walk.lookForNextPoint) return;
  const Vec2 position = player_->GetPosition();
  const bool blocked = IsWayBlocked(position, walk.points[walk.targetIdx + 1], kHeroLookAheadMask);
  if (!blocked || Distance(position, walk.points[walk.targetIdx]) < kCornerReach) ++walk.targetIdx;
}

void PlayerMoving::Steer(Walk& walk) {
  const Vec2 way = walk.points[walk.targetIdx] - player_->GetPosition();
  float speed = CurrentPace();
  if (walk.targetIdx + 1 == walk.points.size() && Length(moveForceVector_) * kFrameTime > Length(way)) {
    speed /= 2;
    walk.lookForNextPoint = false;
  }
  moveForceVector_ = Normalized(way) * speed;
}

bool PlayerMoving::GoesOn(Walk& walk) const {
  const Vec2 position = player_->GetPosition();
  const Vec2 velocity = player_->myBody->Velocity();
  const float dt = player_->GetDeltaTime();
  if (walk.object && IsWithinReach(*walk.object, walk.object->GetPosition())) walk.lookForNextPoint = false;
  if (Globals::WillMoveCrossTheTarget(position, velocity * dt, walk.points.back(), kCrossingStep)) {
    walk.lookForNextPoint = false;
  }
  if (InputManager::IsPad() && Length(InputManager::Instance()->GetAnalogLeftStick(true)) > kCancellingStick) {
    walk.cancelMove = true;
  }

  // A tapped point inside a wall is never reached, and his stride and walk sound would run on against it for good.
  walk.stalledFor = Length(velocity) < kStallSpeed && GetSpeed() > 0 ? walk.stalledFor + dt : 0;
  if (walk.stalledFor > kLongestStall) walk.pathExists = walk.lookForNextPoint = false;
  return Distance(position, walk.points.back()) > kArrivalReach && walk.lookForNextPoint && !walk.cancelMove;
}

bool PlayerMoving::IsWithinReach(const TileObject& object, Vec2 position) const {
  return Distance(player_->GetPosition(), position) < object.distanceAroundMe + player_->distanceAroundPlayer;
}

void PlayerMoving::Arrive(const Walk& walk) {
  moveForceVector_ = Vec2(0);
  moveSequence_ = {};
  StopMove(true);
  CreateDustParticles();

  if (!walk.cancelMove && walk.object && (walk.pathExists || IsWithinReach(*walk.object, walk.target))) {
    walk.object->OnTouchTileObject();
    return;
  }
  const Ref<Tile> tile = player_->playerTileParent;
  const Ref<Tile> wayBack = player_->playerTileParentOld;
  if ((!tile || tile->IsBlocker()) && wayBack && !wayBack->IsBlocker())
    PlayerMove(wayBack->GetPosition(), nullptr, true);
}

std::string PlayerMoving::GetDirectionAnimationName(std::string_view name, std::string_view dirName) const {
  return fmt::format("{}_{}", name, dirName.empty() ? directionName_ : dirName);
}

void PlayerMoving::UpdateDirectionName(Vec2 direction) { Globals::SetDirectionName(direction, directionName_); }

void PlayerMoving::StartGait(std::string_view name) {
  if (player_->playerDead || actions_->GetPoopingInProgress() || actions_->collectInProgress) return;
  if (player_->animationFramework->GetCurrentAnimation() != GetDirectionAnimationName(name)) {
    player_->LoopFacingAnimation(name);
  }
}

void PlayerMoving::StartIdleTowardsPosition(Vec2 position) {
  if (!player_->IsInputEnabled()) return;
  directionName_ = "left";
  UpdateDirectionName(position - player_->GetPosition());
  player_->animationFramework->StopAnimations(0, true, true);
  player_->LoopFacingAnimation("idle");
}

void PlayerMoving::PlayWalkSound() {
  if (std::exchange(walkSoundPlaying_, true) || player_->soundsForObject->IsPlaying("walk")) return;
  player_->soundsForObject->Play("walk", true, 0, kLongestRestBetweenSteps);
}

void PlayerMoving::StopWalkSound() {
  if (std::exchange(walkSoundPlaying_, false)) player_->soundsForObject->Stop("walk");
}

void PlayerMoving::TrailDust() {
  constexpr Vec2 kInterval{0.2f, 0.8f};
  constexpr Vec2 kSecondPuffDelay{0.1f, 0.3f};
  constexpr int kSecondPuffChance = 50;

  dustTimer_ -= kFrameTime;
  if (dustTimer_ >= 0) return;
  dustTimer_ = Globals::RandomFromTheRange(kInterval);
  const Vec3 position = player_->GetHelper("DustPosition")->Position3() + Vec3(0, kDustOffset, 0);
  ParticlesManager::Instance()->CreateParticleAt(kDust, position, kDustColor);
  if (Random::Chance(kSecondPuffChance)) {
    ParticlesManager::Instance()->CreateParticleAt(kDust, position, kDustColor,
                                                   Globals::RandomFromTheRange(kSecondPuffDelay));
  }
}

void PlayerMoving::CreateDustParticles() const {
  constexpr int kPuffs = 3;
  constexpr Vec2 kSpread{0.01f, 0.15f};

  const Vec3 anchor = player_->GetHelper("DustPosition")->Position3();
  for (int puff = 0; puff < kPuffs; ++puff) {
    const Vec3 position = anchor + Vec3(DirectionOf(Random::Range(0.0f, kTwoPi)) * kDustOffset, 0);
    ParticlesManager::Instance()->CreateParticleInTheRadius(kDust, position, kSpread, kDustColor);
  }
}

}  // namespace grubbin
