/*
 * Lets a grazing animal alternate between standing and walking one tile at a time, and settles
 * what is left of it after death. Entering idle draws the timers; when they run out it moos or
 * tries a step, and a step ends in idle again. While it idles on screen it also makes nearby
 * enemies aware of itself. directionName_ changes with each accepted step and is part of the
 * animation names. The list of cows is taken at generation and consulted for each step to keep the
 * animals apart.
 */
#include "story/characters/character_cow.h"

#include "chamber_objects/items_dropper.h"
#include "core/animation_framework.h"
#include "core/area_query.h"
#include "core/globals.h"
#include "core/physics_extensions.h"
#include "enemies/enemy_poopslug.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::array<Vec2i, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr int kShortestIdle = 2;
constexpr int kLongestIdle = 4;
constexpr int kLatestMoo = 9;
constexpr float kNoSecondMoo = 100;
constexpr float kSpeed = 0.6f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kRoomForACow = 0.66f * World::tileSize;
/// A step takes about two seconds; one that was pushed off its line would never end.
constexpr float kStepTimeOut = 5;

}  // namespace

void Character_Cow::Describe(Fields& fields) {
  Enemy::Describe(fields);
  fields("walkOnlyOnThisTileObjects", walkOnlyOnThisTileObjects);
  fields("canWalkOnBlockersWithId", canWalkOnBlockersWithId);
  fields("cowShadows", cowShadows);
  fields("lookForEnemiesOptimizationTime", lookForEnemiesOptimizationTime);
  fields("distanceFromWhichEnemiesCanSeeTheCow", distanceFromWhichEnemiesCanSeeTheCow);
}

void Character_Cow::OnThisEnemyAwake() { onGenerated.Add(this, &Character_Cow::OnGeneratedCow); }

void Character_Cow::OnGeneratedCow() {
  cowsOnMap_ = World::Instance()->GetTileObjectsWith<Character_Cow>();
  IdleOrReplayDeath();
}

std::string Character_Cow::GetDirectionAnimationName(std::string_view name) const {
  return fmt::format("{}_{}", name, directionName_);
}

void Character_Cow::ChamberPatrolIdle_Enter() {
  PlayLooped(GetDirectionAnimationName("idle"));
  cowIdleTimer_ = static_cast<float>(Random::Range(kShortestIdle, kLongestIdle + 1));
  moooTimer_ = static_cast<float>(Random::Range(0, kLatestMoo + 1));
  // A random start spreads the searches of cows generated together over different frames. With an
  // interval of 0.5, a cow that starts at 0.3 searches after 0.2 on screen.
  lookForEnemiesOptimizationTimer_ = Random::Range(0.0f, lookForEnemiesOptimizationTime);
}

void Character_Cow::ChamberPatrolIdle_Update() {
  const float step = GameDeltaTime();
  cowIdleTimer_ -= step;
  moooTimer_ -= step;
  // Moo comes before the idle check because it overwrites cowIdleTimer_: if both run out in one
  // frame, the cow moos first and walks later. If the idle time is 3 and the moo is due at 5, the
  // cow sets off without one.
  if (moooTimer_ < 0) Moo();
  if (cowIdleTimer_ < 0) ChangeState(State::ChamberPatrolWalk);

  if (!IsVisibleOnScreen()) return;
  lookForEnemiesOptimizationTimer_ += step;
  if (lookForEnemiesOptimizationTimer_ > lookForEnemiesOptimizationTime) LookForEnemies();
}

void Character_Cow::Moo() {
  // Far longer than an idle lasts, so there is no second moo until ChamberPatrolIdle_Enter draws a
  // new time.
  moooTimer_ = kNoSecondMoo;
  cowIdleTimer_ = PlayOnce(GetDirectionAnimationName("mooo"));
  PlaySound("mu");
}

void Character_Cow::LookForEnemies() {
  lookForEnemiesOptimizationTimer_ = 0;
  const auto around =
      Globals::IsStandAround(this, GetPosition(), distanceFromWhichEnemiesCanSeeTheCow, {.lookForEnemies = true});
  for (const auto& enemy : around.enemies) {
    if (enemy.As<Character_Cow>() || enemy.As<Enemy_Poopslug>()) continue;
    // Enemies in other states are left alone, so a cow does not draw them away from what they are
    // doing.
    if (enemy->IsIn(State::ChamberPatrolIdle, State::ChamberPatrolWalk)) enemy->ForceAwareOfEnemy(this);
  }
}

// A blocking object counts as pasture only if its id is in both lists. Cows are measured against
// the centre of the tile: one standing there is at distance 0 and refuses the step, one at the
// centre of the next tile is a full tile away and does not.
bool Character_Cow::CanStepOnto(const Tile& tile) const {
  const auto isPasture = [this](const Ref<TileObject>& ground) {
    return Contains(walkOnlyOnThisTileObjects, ground->elementId) &&
           (!ground->isBlocking || Contains(canWalkOnBlockersWithId, ground->elementId));
  };
  const auto isInTheWay = [&tile](const Ref<Character_Cow>& cow) {
    return Distance(cow->GetPosition(), tile.GetPosition()) < kRoomForACow;
  };
  return !tile.isBlocker && std::ranges::any_of(tile.GetTileObjects(), isPasture) &&
         std::ranges::none_of(cowsOnMap_, isInTheWay);
}

void Character_Cow::ChamberPatrolWalk_Enter() {
  const auto tile = World::GetTileAtTiledPosition(World::GetTiledPosition(GetPosition()) + Random::Pick(kSteps));
  // One direction is drawn per attempt. If it is refused, the cow idles again with fresh timers
  // instead of trying the other three.
  if (!tile || !CanStepOnto(*tile)) {
    ChangeState(State::ChamberPatrolIdle);
    return;
  }
  startPos_ = GetPosition();
  targetPos_ = tile->GetPosition();
  stepTimer_ = kStepTimeOut;
  Globals::SetDirectionName(targetPos_ - startPos_, directionName_);
  PlayLooped(GetDirectionAnimationName("walk"));
}

void Character_Cow::ChamberPatrolWalk_Update() {
  // The push keeps the direction from start to target and is not corrected from the current
  // position. A cow knocked sideways therefore moves parallel to its line and may miss the goal,
  // which is why stepTimer_ also ends the step.
  if (!IsPausedForMe()) PhysicsExtensions::AddForce(*myBody, Normalized(targetPos_ - startPos_) * kSpeed);
  stepTimer_ -= GameDeltaTime();
  if (Distance(GetPosition(), targetPos_) < kArrivalDistance || stepTimer_ < 0) ChangeState(State::ChamberPatrolIdle);
}

Sequence Character_Cow::PlayDeadSequence(Ref<TileObject>, DeathOptions options) {
  // A second death is ignored, but a cow generated as dead has to pass in order to get its look
  // back.
  if (IsDead() && !options.generated) co_return;
  if (!options.generated) Globals::GetGlobalBehaviour()->Start(DeadGutsDropping(GetPosition()));
  ChangeState(State::Dead);
  dead = true;
  StopMove();
  GetAnimationFramework()->SetVisible(false);
  // front() is read only inside the loop, so an empty list does no harm.
  for (const auto& shadow : cowShadows) shadow->SetActive(shadow == cowShadows.front());
  leftOverSpriteRenderer->flipX = directionName_ == "right";

  // A replayed death shows no leftovers and drops nothing, so loading does not pay out the items
  // again.
  if (options.generated) {
    SetVisible(false);
  } else {
    ShowLeftovers(options.silentMode);
    if (itemsDropper) itemsDropper->DropItems();
  }
  co_await NextFrame();
}

}  // namespace grubbin
