/*
 * Runs an egg that lies still until the hero or one of his poops comes close with nothing in
 * between, then shakes for a while and bursts into enemies. ChamberPatrolIdle_Update starts
 * HatchingSequence, which waits and calls OnHatch, and that ends by killing the egg. The countdown
 * starts only from the Waiting phase, so it can't run twice at once, and death moves the phase on
 * to NotActive. DropSequence stands apart and moves the egg to a free tile.
 */
#include "chamber_objects/tile_object_enemy_egg.h"

#include "chamber_objects/drop_items_settings.h"
#include "chamber_objects/helpers.h"
#include "core/globals.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/layers.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kHatchingShakeAngle = 4.6f;
constexpr float kBurstShake = 2.5f;
constexpr float kHatchlingSpread = 0.4f;
/// In tiles.
constexpr int kHopRange = 2;

}  // namespace

void TileObject_EnemyEgg::Describe(Fields& fields) {
  Enemy::Describe(fields);
  fields("hatchingDistance", hatchingDistance);
  fields("hatchingTime", hatchingTime);
  fields("enemiesToHatch", enemiesToHatch);
  fields("mainSpriteRenderer", mainSpriteRenderer);
  fields("demagedSpriteRenderer", demagedSpriteRenderer);
  fields("biggerMainSpriteRenderer", biggerMainSpriteRenderer);
}

void TileObject_EnemyEgg::OnThisEnemyAwake() { onGenerated.Add(this, &TileObject_EnemyEgg::OnGeneratedDelegate); }

void TileObject_EnemyEgg::OnGeneratedDelegate() {
  if (dead) {
    Kill(nullptr, kStoredDeath);
  } else {
    phaseOfHatching = PhaseOfHatching::Waiting;
    ShowLook(mainSpriteRenderer);
  }
}

void TileObject_EnemyEgg::ShowLook(Ref<SpriteRenderer> look) {
  ShowOnly(look, {mainSpriteRenderer, biggerMainSpriteRenderer, demagedSpriteRenderer, frozenSpriteRenderer});
}

bool TileObject_EnemyEgg::CanSeeThisPoint(Vec2 point) const {
  return !Physics::Linecast(GetPosition(), point, kBlockerMask);
}

// Distance is tested first, so a line of sight is traced only to those near enough. The limit is
// exclusive: with hatchingDistance 5, an intruder at exactly 5 does not wake the egg.
void TileObject_EnemyEgg::ChamberPatrolIdle_Update() {
  if (phaseOfHatching != PhaseOfHatching::Waiting) return;
  const auto wakesMe = [this](const auto& intruder) {
    return Distance(GetPosition(), intruder->GetPosition()) < hatchingDistance &&
           CanSeeThisPoint(intruder->GetPosition());
  };
  const Ref<Player> hero = Player::Instance();
  if (wakesMe(hero) || std::ranges::any_of(hero->myPoops, wakesMe)) Start(HatchingSequence());
}

Sequence TileObject_EnemyEgg::HatchingSequence() {
  phaseOfHatching = PhaseOfHatching::Hatching;
  ShowLook(biggerMainSpriteRenderer);
  PlaySound("timer", true);
  Tremble(*this, hatchingTime, kHatchingShakeAngle);
  co_await Globals::WaitForGameplaySeconds(this, hatchingTime);
  // The egg may have been smashed during the wait, and then nothing must hatch.
  if (!dead) OnHatch();
}

void TileObject_EnemyEgg::OnHatch() {
  CreateDefaultParticlesOnDestruct();
  StartThrillingOnHurt(kBurstShake);
  const int count = Count(enemiesToHatch);
  const float firstAngle = Random::Range(0.0f, kTwoPi);
  for (int i = 0; i < count; ++i) {
    // A lone hatchling takes the egg's own spot; several are set 0.4 away from it.
    const Vec2 offset = count > 1 ? DirectionOf(firstAngle + i * kPi / count) * kHatchlingSpread : Vec2(0);
    const Ref<TileObject> hatchling =
        World::Instance()->CreateTileObjectIngame(GetPosition() + offset, enemiesToHatch[i]->elementId);
    hatchling->summoned = true;
    onEggHatch(hatchling->myEnemy);
  }
  Kill();
}

Sequence TileObject_EnemyEgg::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  SetBlocking(false);
  phaseOfHatching = PhaseOfHatching::NotActive;
  StopSound("timer");
  // Started beside this sequence, not awaited, so the damaged look does not have to wait for its
  // end.
  Start(Enemy::PlayDeadSequence(perpetrator, options));
  ShowLook(demagedSpriteRenderer);
  co_await NextFrame();
}

Sequence TileObject_EnemyEgg::DropSequence() {
  // Refreshes tileParent, whose cell is the centre of the search below.
  UpdateTileParent(nullptr, true);
  std::vector<Ref<Tile>> tiles;
  for (int dx = -kHopRange; dx <= kHopRange; ++dx) {
    for (int dy = -kHopRange; dy <= kHopRange; ++dy) {
      const Ref<Tile> tile = World::GetTileAtTiledPosition(tileParent->GetCell() + Vec2i(dx, dy));
      // At most 24 of the 25 cells qualify: the egg's own tile, blockers and cells without a tile
      // drop out.
      if (tile && tile != tileParent && !tile->IsBlocker()) tiles.push_back(tile);
    }
  }
  if (tiles.empty()) co_return;

  co_await DropItemsSettings::ArcSequence(this, GetPosition(), {Random::Pick(tiles)->GetPosition(), GetNode().Depth()});
  // The egg has moved, so its tile is worked out again.
  UpdateTileParent(nullptr, true);
  PlaySound("fall");
}

}  // namespace grubbin
