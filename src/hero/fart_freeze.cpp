/*
 * Pays for the use through StartFart, then freezes what one query finds in an ellipse around the
 * hero. Enemies and other objects go through Freeze, while bullets are ended one by one.
 */
#include "hero/fart_freeze.h"

#include "chamber_objects/tile_object_container.h"
#include "core/area_query.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "interface/ingame_farts_panel.h"
#include "interface/particles_manager.h"

namespace grubbin {
namespace {

constexpr float kShake = 1.4f;
constexpr Color kDustColor{0.35f, 0.55f, 1, 0};

void Freeze(TileObject& object) {
  if (!object.inUse || object.dead) return;
  // This comes before the test for freezing: a container that spawns an enemy on its first hit
  // takes a hit of 0 marked as a freeze instead.
  if (object.myContainer && object.myContainer->enemySpawnOnFirstHit) {
    object.Hurt(0, nullptr, false, TileObject_Container::kFreezeHit);
  } else if (object.CanBeFrozen()) {
    object.StartFrozen();
  }
}

}  // namespace

void Fart_Freeze::OnClickedFart(Ref<IngameFartsPanelButtonFart> fartButton) {
  StartFart(*fartButton, kShake);
  StartFreeze(Player::Instance()->GetPosition(), kRadius);
}

// Needs no fart, button or scroll, so a freeze can start at any point without the price.
void Fart_Freeze::StartFreeze(Vec2 position, float radius) {
  // A query without an asker finds objects only on the hero's behalf.
  const auto found = Globals::IsStandAround(nullptr, position, radius,
                                            {.lookForEnemies = true,
                                             .lookForTileObjectsThatCanBeHurted = true,
                                             .lookForBullets = true,
                                             .shapeType = Globals::RangeShapeType::Ellipse,
                                             .fromPlayer = true});
  for (const Ref<Enemy>& enemy : found.enemies) Freeze(*enemy);
  for (const Ref<TileObject>& object : found.tileObjects) Freeze(*object);
  for (const Ref<Bullet>& bullet : found.bullets) {
    // A bullet goes on if it has no shooter or its shooter is no enemy.
    const Ref<TileObject> shooter = bullet->GetParentTileObject();
    if (bullet->inUse && shooter && shooter->myEnemy) bullet->OnHitNothing();
  }
  ParticlesManager::Instance()->StartRadiusDustParticles(position, radius, kDustColor);
}

}  // namespace grubbin
