/*
 * Runs a nest that waits, shakes and then lets out a random kind of enemy onto a free neighbouring
 * cell. Waiting and shaking share one timer, which is reset at each change between them.
 * StartEnemySequence walks the child out while the nest is already idling again.
 */
#include "enemies/kinds/enemy_breeding_nest.h"

#include "enemies/enemy_poopslug.h"
#include "enemies/patterns.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kShakeTime = 1;
constexpr float kShakeReach = 0.1f;
constexpr float kWalkOutHaste = 1.25f;

}  // namespace

void Enemy_BreedingNest::Describe(Fields& fields) {
  Enemy::Describe(fields);
  fields("breedingEnemyTypes", breedingEnemyTypes);
  fields("breedingTime", breedingTime);
  fields("maxBreadedEnemies", maxBreadedEnemies);
  fields("breedOnStart", breedOnStart);
}

void Enemy_BreedingNest::OnThisEnemyAwake() {
  onUpdateVisibleOnly.Add(this, [this] {
    // The count itself is not used: the call takes the dead out of the list, which makes room
    // under maxBreadedEnemies.
    if (!dead) CountLiving(breadedEnemies);
  });
  onGenerated.Add(this, &Enemy_BreedingNest::IdleOrReplayDeath);
}

bool Enemy_BreedingNest::CanHurtTileObject(Ref<TileObject> target) {
  return !target.As<Enemy_Poopslug>() && Enemy::CanHurtTileObject(target);
}

void Enemy_BreedingNest::ChamberPatrolIdle_Update() {
  timer += kFrameTime;
  if (timer <= breedingTime && breedOnStart <= 0) return;
  timer = 0;
  // From 2, the first pass leaves 1, so Breed_Update skips the shake too; the second leaves 0, and
  // that breeding shakes in full. After that only the timer counts.
  --breedOnStart;
  if (Count(breadedEnemies) < maxBreadedEnemies) ChangeState(State::Breed);
}

void Enemy_BreedingNest::Breed_Update() {
  timer += kFrameTime;
  // The offset is taken from generatedPosition each time, so the shaking does not add up to a
  // drift.
  SetPositionWithOffset(RandomOffset(kShakeReach));
  if (!tileParent || (timer <= kShakeTime && breedOnStart <= 0)) return;
  timer = 0;
  Breed();
}

std::vector<Ref<Tile>> Enemy_BreedingNest::FreeNeighbours() const {
  std::vector<Ref<Tile>> tiles;
  for (const Vec2i offset : SquareRing(1, 1)) {
    const Ref<Tile> tile = World::GetTileAtTiledPosition(GetCell() + offset);
    if (tile && tile->elementId == kEmptyTileId && !tile->IsBlocker()) tiles.push_back(tile);
  }
  return tiles;
}

// With no free cell or no kind to choose, the nest stays in Breed with the timer at zero, and so
// shakes for another round before it tries again.
void Enemy_BreedingNest::Breed() {
  const std::vector<Ref<Tile>> tiles = FreeNeighbours();
  if (tiles.empty() || breedingEnemyTypes.empty()) return;
  const Ref<Enemy> kind = Random::Pick(breedingEnemyTypes);
  const Ref<Tile> tile = Random::Pick(tiles);
  const auto child = World::Instance()->CreateTileObjectIngame(GetPosition(), kind->elementId).As<Enemy>();
  child->ignoreDuringChamberSaving = true;
  child->ChangeState(State::Summon);
  breadedEnemies.push_back(child);
  ChangeState(State::ChamberPatrolIdle);
  Start(StartEnemySequence(child, tile));
}

// The child is disabled while its position is set by hand, and enabled again only on arrival.
Sequence Enemy_BreedingNest::StartEnemySequence(Ref<Enemy> child, Ref<Tile> tile) {
  child->SetEnable(false);
  const Vec2 start = GetPosition();
  const Vec2 target = World::GetPositionFromTiled(tile->GetCell());
  for (float progress = 0; progress < 1;) {
    child->ChangeLoopedAnimationWith("walk");
    progress += child->GetTileObjectSpeed() * kWalkOutHaste * kFrameTime * Distance(start, target);
    co_await NextFrame();
    // The child may have died during the wait; its corpse must not be moved or sent back to
    // idling.
    if (child->dead) co_return;
    child->SetPosition(Lerp(start, target, progress));
  }
  child->ChangeLoopedAnimationWith("idle");
  child->ChangeState(State::ChamberPatrolIdle);
  child->SetEnable(true);
}

}  // namespace grubbin
