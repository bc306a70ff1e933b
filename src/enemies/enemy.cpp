/*
 * Sets an enemy up, stores it, walks it and plays its figure's animations. Creation hooks handlers
 * to the events: generation records the home and a blind spell, and the first update varies the
 * looks and picks the opening state. Walking to a point and chasing a target share one path, which
 * ends in TileObjectMove. State changes made through this class pass a guard that holds a dead
 * enemy in Dead.
 */
#include "enemies/enemy.h"

#include "core/animation_framework.h"
#include "enemies/patterns.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kBlindTimeAfterGeneration = 2;
/// How far the size and the tempo of two of a kind may differ from the template's.
constexpr Vec2 kVariation{0.9f, 1.1f};
constexpr float kDarkestTint = 0.8f;
constexpr float kShortestPatrol = 1;
constexpr float kWallClearance = 0.05f;

// A missing tile counts as closed, so positions off the grid are refused as well.
bool IsOpen(Ref<Tile> tile) { return tile && !tile->IsBlocker(); }

}  // namespace

void Enemy::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("idleAnimationName", idleAnimationName);
  fields("walkAnimationName", walkAnimationName);
  fields("awareAnimationName", awareAnimationName);
  fields("attackAnimationName", attackAnimationName);
  fields("frozenAnimationName", frozenAnimationName);
  fields("randomScaleOnGenerate", randomScaleOnGenerate);
  fields("bossHealthBarEnabled", bossHealthBarEnabled);
  fields("walkSpeed", walkSpeed);
  fields("attackMinusHP", attackMinusHP);
  fields("attackMinusHPForPlayer", attackMinusHPForPlayer);
  fields("attackOnBeingHurted", attackOnBeingHurted);
  fields("awarePrepareTime", awarePrepareTime);
  fields("attackFirstInterval", attackFirstInterval);
  fields("attackInterval", attackInterval);
  fields("distanceToSee", distanceToSee);
  fields("seeThroughWalls", seeThroughWalls);
  fields("killCelebratingProbability", killCelebratingProbability);
  fields("cooldownTimeRange", cooldownTimeRange);
  fields("bloodColor", bloodColor);
  fields("bloodFromMeshNotCollider", bloodFromMeshNotCollider);
  fields("ignoreTargetDistanceWhenAttacking", ignoreTargetDistanceWhenAttacking);
  fields("spawnEnemyOnDead", spawnEnemyOnDead);
  fields("spawnEnemyOnDeadProbability", spawnEnemyOnDeadProbability);
  fields("modificatorOnAttack", modificatorOnAttack);
  fields("modificatorOnAttackProbability", modificatorOnAttackProbability);
}

void Enemy::OnLoaded(std::string_view contentPath) {
  StateMachineTileObject::OnLoaded(contentPath);
  if (attackInterval <= 0) throw std::invalid_argument("attackInterval must be above 0, or a strike never ends");
}

// The kind's own hook comes last, so its handlers are added after the common ones and it finds the
// target point in place.
void Enemy::OnAwakeAndRegisterDelegates() {
  Initialize();
  onGenerated.Add(this, &Enemy::OnCommonGeneratedDelegate);
  onFirstUpdate.Add(this, &Enemy::OnEnemyStart);
  onSceneExit.Add(this, &Enemy::StopMove);
  CreateTargetPoint();
  if (frozenSpriteRenderer) frozenSpriteRenderer->SetEnabled(false);
  OnThisEnemyAwake();
}

void Enemy::CreateTargetPoint() {
  if (!targetPoint) targetPoint = Node::Create("TargetPoint_" + Name(), GetTargetPointsParentTransform());
}

void Enemy::OnCommonGeneratedDelegate() {
  // The home saved next is the origin from which patrol points are drawn by default.
  blindTimer = kBlindTimeAfterGeneration;
  generatedPosition = GetPosition();
}

// The dead flag may come from stored data, in which case the death is replayed instead of an idle
// state being entered.
void Enemy::IdleOrReplayDeath() {
  if (dead) {
    Kill({}, kStoredDeath);
  } else {
    ChangeState(State::ChamberPatrolIdle);
  }
}

Vec2i Enemy::GetCell() const { return tileParent ? tileParent->GetCell() : World::GetTiledPosition(GetPosition()); }

int Enemy::CountLiving(std::vector<Ref<Enemy>>& enemies) {
  // Empty references go as well as dead enemies, and the caller's own list shrinks.
  std::erase_if(enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->dead; });
  return Count(enemies);
}

void Enemy::OnEnemyStart() {
  // A stored corpse keeps its template looks and gets no opening state.
  if (dead) return;
  if (randomScaleOnGenerate) SetScale(Vec2(Random::Range(kVariation.x, kVariation.y)));
  if (animationFramework) {
    if (const Ref<Skeleton> figure = animationFramework->skeleton) {
      // The channels are drawn separately, so the tint can shift in hue as well as darken.
      for (float* channel : {&figure->color.r, &figure->color.g, &figure->color.b}) {
        *channel = Random::Range(kDarkestTint, 1.0f);
      }
    }
    animationFramework->SetTimeScale(Random::Range(kVariation.x, kVariation.y), true);
  }
  if (!summoned) {
    ChangeState(State::ChamberPatrolIdle);
  } else if (!IsIn(State::Frozen)) {
    ChangeState(State::Summon);
  }
}

// The tile parent is brought up to date first. Of the two keys written, reading back in this class
// uses just the dead flag.
StoredKeys Enemy::GetSerializedDictionary(Ref<Tile> tile) {
  UpdateTileParent(tile);
  StoredKeys keys;
  keys.Write("elementId", elementId);
  keys.Write("dead", dead);
  return keys;
}

void Enemy::DeserializeFromDictionary(const StoredKeys& data) { data.Read("dead", dead); }

void Enemy::ChangeState(State newState, bool blockTheSameState) {
  // Late requests are dropped here: a stun that ends on a dead enemy asks for ChamberPatrolIdle,
  // which would otherwise get the corpse walking.
  if (!IsIn(State::Dead)) StateMachineTileObject::ChangeState(newState, blockTheSameState);
}

float Enemy::GetTileObjectSpeed() {
  // Flyers, and enemies without a tile, ignore the ground. A walker with walkSpeed 0.3 on a tile
  // of 0.5 gets 0.15 times the base speed.
  const float ground = isFlying || !tileParent ? 1 : tileParent->GetTileSpeedModificator();
  return TileObject::GetTileObjectSpeed() * walkSpeed * ground;
}

void Enemy::EnemyMove(GameplayTarget& target, std::string_view walkAnimation, float additionalDistanceAround) {
  const Ref<Node> goal = target.GetTargetAsSceneObject();
  if (!goal) return;
  // The two radii add up: 0.3 around the enemy and 0.2 around the target make a reach of 0.5. At a
  // distance of 0.4 it neither moves nor changes its animation.
  const float reach = distanceAroundMe + target.GetDistanceAroundTarget(ignoreTargetDistanceWhenAttacking);
  if (Distance(GetPosition(), goal->Position()) < reach) return;

  if (!walkAnimation.empty()) ChangeLoopedAnimationWith(walkAnimation);
  TileObjectMove(target, {.distanceToSee = GetDistanceToSee(),
                          .shootingTileObject = additionalDistanceAround > 0,
                          .additionalDistanceAround = additionalDistanceAround});
}

// Puts the enemy's own node at the point, so that a patrol runs through the same code as a chase.
// The node must exist by then, which creation sees to.
void Enemy::EnemyMove(Vec2 targetPos, std::string_view walkAnimation) {
  targetPoint->SetPosition(targetPos);
  enemyTarget.SetPointHelper(targetPoint);
  EnemyMove(enemyTarget, walkAnimation);
}

Vec2 Enemy::GetChamberPatrolPosition(float maxDistanceFromStartPosition, bool fromStartPosition) {
  const Vec2 direction = RandomDirection();
  const float distance = Random::Range(kShortestPatrol, maxDistanceFromStartPosition);
  const Vec2 origin = fromStartPosition ? generatedPosition : GetPosition();
  // The ray starts at the origin chosen above. When that is the home, a clear ray says nothing
  // about the way from where the enemy stands now.
  const RaycastHit wall = Physics::Raycast(origin, direction, distance, kBlockerMask);
  // From (2, 3) heading (1, 0) with a wall at x = 5, the candidate is (4.95, 3), just short of the
  // wall and not on its edge.
  const Vec2 candidate = wall ? wall.point - direction * kWallClearance : origin + direction * distance;
  return IsOpen(World::GetTileAtPosition(candidate)) ? candidate : GetPosition();
}

bool Enemy::IsTileUnderPlayer(const Tile& tile) {
  // Compares whole cells, so the hero may stand anywhere on the tile.
  return World::GetTiledPosition(Player::Instance()->GetPosition()) == tile.GetCell();
}

bool Enemy::IsDiagonalAccess(int x, int y, int offX, int offY) {
  // One open side is enough. From (4, 4) with offsets (1, 1) it looks at (4, 5) and (5, 4); the
  // diagonal tile (5, 5) is not tested here.
  return IsOpen(World::GetTileAtTiledPosition(x, y + offY)) || IsOpen(World::GetTileAtTiledPosition(x + offX, y));
}

void Enemy::ChangeLoopedAnimationWith(std::string_view name) {
  // EnemyMove comes through here on each step it takes with an animation name, and a restart each
  // time would hold the loop at its beginning.
  if (IsShowing(name)) return;
  StopFigure(true);
  PlayLooped(name);
}

float Enemy::PlayOnce(std::string_view name) {
  if (animationFramework) animationFramework->StartAnimation(name, false);
  // Read after the start, so that the length belongs to the new animation. Without a figure it is
  // 0, and a wait built on it lasts no time.
  return TrackLength();
}

float Enemy::PlayLooped(std::string_view name) {
  if (animationFramework) animationFramework->StartAnimation(name, true);
  return TrackLength();
}

float Enemy::TrackLength() const { return animationFramework ? animationFramework->GetDurationTime() : 0; }

bool Enemy::IsShowing(std::string_view name) const {
  return animationFramework && animationFramework->GetCurrentAnimation() == name;
}

void Enemy::StopFigure(bool startPose) {
  if (animationFramework) animationFramework->StopAnimations(0, startPose, true);
}

}  // namespace grubbin
