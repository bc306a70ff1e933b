/*
 * Turns the attack into a fuse that ends in the enemy's own death. The blast starts from
 * ActOnDeath, so a burnt-out fuse and a kill by others lead to the same explosion, first on its
 * own tile and then further out.
 */
#include "enemies/kinds/enemy_crapper.h"

#include "enemies/patterns.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/particles_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kTimeBetweenRings = 0.1f;

}  // namespace

void Enemy_Crapper::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("specialExplosionExtraTile", specialExplosionExtraTile);
}

void Enemy_Crapper::Attack_Enter() {
  Enemy::Attack_Enter();
  PlayLooped("prepare");
  prepareTime = attackFirstInterval;
}

// The target is not looked at again, so a lit fuse burns down even if the target gets away.
void Enemy_Crapper::Attack_Update() {
  prepareTime -= GameDeltaTime();
  if (prepareTime < 0) ChangeState(State::Dead);
}

void Enemy_Crapper::ActOnDeath() { Start(AttackExplosionSequence()); }

Sequence Enemy_Crapper::AttackExplosionSequence() {
  TileExplosion(tileParent);
  co_await PlayDeadSequence({}, {});
  co_await Seconds(kTimeBetweenRings);
  ExplosionOnTilesRange(1);
  if (!specialExplosionExtraTile) co_return;
  co_await Seconds(kTimeBetweenRings);
  ExplosionOnTilesRange(2);
}

void Enemy_Crapper::ExplosionOnTilesRange(int range) {
  for (const Vec2i offset : SquareRing(1, range)) TileExplosion(World::GetTileAtTiledPosition(GetCell() + offset));
}

void Enemy_Crapper::TileExplosion(Ref<Tile> tile) {
  if (!tile) return;
  if (!tile->isBlocker) {
    // Hurting an object may take it off the tile, so the loop goes over a snapshot and not the
    // live list.
    for (const Ref<TileObject>& object : Snapshot(tile->GetTileObjects())) {
      if (object->canBeHurt) object->Hurt(attackMinusHP, this);
    }
    ParticlesManager::Instance()->CreateParticleAt("Particles/GroundExplosion", Vec3(tile->GetPosition(), 0));
  }
  const Ref<Player> hero = Player::Instance();
  // The hero is checked apart from the tile's objects, outside the blocker test, and with his own
  // damage value.
  if (hero->GetTileUnder() == tile) hero->GetHurt(attackMinusHPForPlayer, this);
}

}  // namespace grubbin
