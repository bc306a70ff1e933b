/*
 * Opens a container in one of three ways, chosen by its fields. A plain one takes damage through
 * the base class until it dies, and one with a `keyItem` is killed by the touch of a hero who
 * carries that key. One with `enemySpawnOnFirstHit` turns its first hit into
 * `ReleaseEnemySequence`, which plays the base death and puts an enemy in its place. Sparks
 * started at generation for certain drops are remembered by name, so that each way of opening can
 * end them.
 */
#include "chamber_objects/tile_object_container.h"

#include "chamber_objects/item.h"
#include "chamber_objects/items_dropper.h"
#include "enemies/enemy.h"
#include "enemies/health_bar.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/particles_manager.h"
#include "world/tile_object_interface.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kClosedToken = "closed_anim";
constexpr float kRattleTime = 0.5f;
constexpr float kOpeningDelay = 0.1f;

constexpr float kReleaseDelay = 1.5f;
constexpr float kReleaseShakeTime = 3.5f;
constexpr float kReleaseShakeAngle = 5.5f;
constexpr float kReleaseShakeFrequency = 60;
constexpr int kSplashes = 3;
constexpr Vec2 kSplashDistance{0.2f, 0.6f};
constexpr Vec2 kSplashInterval{0.04f, 0.12f};

// Takes null, as not every container has a stain or leftovers.
void Hide(Ref<SpriteRenderer> renderer) {
  if (renderer) renderer->SetEnabled(false);
}

}  // namespace

void TileObject_Container::Describe(Fields& fields) {
  StateMachineTileObject::Describe(fields);
  fields("particleExplosionId", particleExplosionId);
  fields("particleOffset", particleOffset);
  fields("trapStain", trapStain);
  fields("keyItem", keyItem);
  fields("enemySpawnOnFirstHit", enemySpawnOnFirstHit);
}

void TileObject_Container::OnAwakeAndRegisterDelegates() {
  Initialize(State::Idle);
  onGenerated.Add(this, &TileObject_Container::OnGeneratedDelegate);
}

void TileObject_Container::OnGeneratedDelegate() {
  // A container that is already dead goes straight to its end state. The base death is called by
  // name, since the override here would return at its `dead` test.
  if (dead) {
    ChangeState(State::Destructed);
    Hide(trapStain);
    Start(TileObject::PlayDeadSequence(nullptr, kStoredDeath));
    return;
  }

  ChangeState(State::Idle);
  if (!keyItem) canSendPoopsOnMe = true;
  if (enemySpawnOnFirstHit) tileObjectInterface->meshHealthBar->AlwaysHideHpBar();
  itemSparksNames_.clear();
  for (const ItemsDropper::ItemDropEntry& entry : itemsDropper->itemsToDropEntries) {
    // Only a drop with a probability of 100 may spark, so the sparks never promise an item that
    // might not fall.
    if (entry.probabilityPerItem == 100 && entry.item->IsTileObjectSparking(true)) {
      itemSparksNames_.push_back(entry.item->StartSparking(*this));
    }
  }
}

void TileObject_Container::StopSparks() {
  for (std::string& name : itemSparksNames_) Item::StopSparking(*this, name);
  itemSparksNames_.clear();
}

void TileObject_Container::OnTouchAction() {
  if (!keyItem) return;
  // The key is only looked for here. It is consumed in `PlayDeadSequence`, once the container is
  // open.
  if (Player::HowManyItemsCollected(keyItem->elementId) > 0) {
    Kill();
  } else {
    Start(ClosedSequence());
  }
}

Sequence TileObject_Container::ClosedSequence() {
  StartThrillingOnHurt();
  // The same token must be given to `RemoveInputBlocker`. The blocker stays until the conversation
  // has been started, so the hero cannot act between the rattle and the talk.
  Player::Instance()->AddInputBlocker(kClosedToken);
  co_await Seconds(kRattleTime);
  World::Instance()->StartConversation("buttgoblin_brainchest", this);
  Player::Instance()->RemoveInputBlocker(kClosedToken);
}

Sequence TileObject_Container::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  co_await Seconds(kOpeningDelay);
  // Another death may have finished during the delay. Ending here keeps the container from opening
  // twice and taking a second key.
  if (dead) co_return;
  Hide(trapStain);
  // Must come before the base death: `Destructed_Enter` skips the explosion and the sparks' end
  // when `dead` is already set.
  ChangeState(State::Destructed);
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  // After the death, which silences everything.
  if (keyItem) {
    Player::ConsumeItem(keyItem, 1);
    PlaySound("open");
  }
}

void TileObject_Container::Destructed_Enter() {
  // Already dead when generated, so it was opened earlier and nothing bursts now.
  if (dead) return;
  if (!particleExplosionId.empty()) {
    ParticlesManager::Instance()->CreateParticleAt(particleExplosionId,
                                                   GetNode().Position3() + Vec3(particleOffset, 0));
  }
  StopSparks();
}

Sequence TileObject_Container::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                  std::string meta) {
  if (!enemySpawnOnFirstHit) return TileObject::TileObjectHurtedBy(minusHp, perpetrator, false, meta);
  if (dead) return {};
  PlaySound("hurt");
  // Further hits during the release only make the sound, so a second enemy cannot come out.
  return spawnEnemyOnHitInProgress_ ? Sequence() : ReleaseEnemySequence(perpetrator, silentMode, meta == kFreezeHit);
}

Sequence TileObject_Container::ReleaseEnemySequence(Ref<TileObject> perpetrator, bool silentMode, bool frozen) {
  // Set before the first wait, so that a hit in the meantime finds the release already under way.
  immortal = spawnEnemyOnHitInProgress_ = true;
  // The base reaction to a hit, with no damage. The qualified call avoids coming back into the
  // override above.
  Start(TileObject::TileObjectHurtedBy(0, perpetrator, silentMode, ""));
  PlaySound("prepare");
  StartThrilling(kReleaseShakeTime, kReleaseShakeAngle, kReleaseShakeFrequency);
  co_await Seconds(kReleaseDelay);

  // A copy, so that the attackers are still known after the death, whatever that does to the live
  // list.
  const std::vector<Ref<Poop>> attackers = poopsAttackingMe;
  StopSparks();
  // The base version again, which leaves out the opening delay, the explosion and the key.
  co_await TileObject::PlayDeadSequence(nullptr, {.silentMode = true});
  Hide(trapStain);
  Hide(leftOverSpriteRenderer);
  SetShadowVisible(false);

  const Ref<Enemy> enemy = CreateHiddenEnemy(perpetrator, frozen);
  for (int i = 0; i < kSplashes; ++i) {
    ParticlesManager::Instance()->CreateParticleInTheRadius("Particles/Blood", GetNode().Position3(), kSplashDistance,
                                                            enemy->bloodColor);
    // Three pauses of 0.04 to 0.12 seconds, so the attackers turn on the enemy 0.12 to 0.36
    // seconds after it appears.
    co_await Seconds(Random::Range(kSplashInterval.x, kSplashInterval.y));
  }
  for (const Ref<Poop>& poop : attackers) {
    // A poop may have died since the copy was made.
    if (!poop->dead) poop->AttackTileObject(enemy);
  }
  spawnEnemyOnHitInProgress_ = false;
}

Ref<Enemy> TileObject_Container::CreateHiddenEnemy(Ref<TileObject> perpetrator, bool frozen) {
  const Ref<Enemy> enemy =
      World::Instance()->CreateTileObjectIngame(GetPosition(), enemySpawnOnFirstHit->elementId)->myEnemy;
  // The sign of the difference gives the side of the hitter: one at x 3 and an enemy at 5 give -2.
  // Without a perpetrator the enemy keeps its facing.
  if (perpetrator) enemy->SetFlipX(perpetrator->GetPosition().x - enemy->GetPosition().x);
  enemy->summoned = true;
  if (frozen) enemy->ChangeState(Enemy::State::Frozen);
  return enemy;
}

}  // namespace grubbin
