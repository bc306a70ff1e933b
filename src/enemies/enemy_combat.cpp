/*
 * Covers what enemies deal out and what they suffer, up to death and return. AttackEvent and
 * bullet callbacks end in HurtTarget, which splits the damage between half hearts for the hero and
 * hp for tile objects. A hurt goes through TileObjectHurtedBy, and a deadly end through
 * PlayDeadSequence, which puts the body away and lets OnEnemyDead enter the Dead state.
 * RespawnEnemy undoes those changes, so whatever death switches off has to be switched on again
 * there.
 */
#include "chamber_objects/tile_object_poison_cloud.h"
#include "core/globals.h"
#include "core/music_manager.h"
#include "economy/upgrade_shop_screen.h"
#include "enemies/boss_health_bar.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "interface/particles_manager.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr Vec2i kGutCount{3, 5};
constexpr float kDustRingFactor = 1.05f;
constexpr Color kDustColor{0.45f, 0.45f, 0.4f, 0};
constexpr float kBlowShakeForce = 0.05f;
constexpr float kBlowShakeTime = 0.2f;

}  // namespace

void Enemy::AttackEvent(GameplayTarget&) {
  if (!TakeDecisionAboutAttack(false) || !enemyTarget.HasAnyTarget()) return;
  const bool withEffect = !modificatorOnAttack.empty() && Random::Chance(modificatorOnAttackProbability);
  // A copy, so the effect reaches the one that was hurt even if enemyTarget changes during the
  // blow.
  const GameplayTarget target = enemyTarget;
  // Another enemy has to agree through its own CanHurtTileObject, other tile objects are passed
  // over, and what is no tile object can be hurt.
  const bool mayHurt = target.IsEnemy() ? target.GetEnemy()->CanHurtTileObject(this) : !target.IsTileObject();
  if (!mayHurt) return;
  HurtTarget(target);
  if (withEffect) AddEffectTo(target, modificatorOnAttack);
}

void Enemy::HurtTarget(const GameplayTarget& target, int halfHearts, int minusHp) {
  if (target.IsPlayer()) {
    target.GetPlayer()->GetHurt(halfHearts, this);
  } else if (const Ref<TileObject> victim = target.GetAnyTileObject(); victim && victim != this && IsInUse()) {
    // Not reached for the enemy itself, nor for a late bullet whose shooter is no longer in use.
    victim->Hurt(minusHp, this);
  }
}

void Enemy::AddEffectTo(const GameplayTarget& target, std::string_view name) {
  Ref<TileObjectModificators> effects;
  if (target.IsPlayer()) effects = target.GetPlayer()->tileObjectModificators;
  if (const Ref<TileObject> owner = target.GetAnyTileObject()) effects = owner->tileObjectModificators;
  if (effects) effects->AddModificatorWith(name);
}

void Enemy::ShootAt(Pool& bullets, const GameplayTarget& target, std::function<void(const GameplayTarget&)> onHit) {
  if (!target.GetTargetAsSceneObject()) return;
  const Ref<Bullet> bullet = bullets.GetElementToUse<Bullet>();
  bullet->StartBulletWith(
      this, target, [onHit = std::move(onHit)](Bullet&, GameplayTarget& hit) { onHit(hit); }, bullet->maxDistance);
}

void Enemy::CreateCloudsAround(Vec2i centre, std::span<const Vec2i> offsets) {
  for (const Vec2i offset : offsets) {
    TileObject_PoisonCloud::CreateCloudAt(centre.x + offset.x, centre.y + offset.y, this);
  }
}

void Enemy::ShowGroundBlow(float radius) {
  ParticlesManager::Instance()->CreateParticlesEllipse(GetPosition(), radius * kDustRingFactor, kDustColor);
  CameraManager::Instance()->StartThrilling(kBlowShakeForce, kBlowShakeTime);
}

Sequence Enemy::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) {
  // Comes before the hurt is awaited, so the enemy turns at once and not when the base sequence
  // has ended.
  TurnOnAttacker(perpetrator);
  co_await TileObject::TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta));
  CreateBloodParticle(perpetrator);
}

void Enemy::TurnOnAttacker(Ref<TileObject> perpetrator) {
  using enum State;
  if (!attackOnBeingHurted || !perpetrator || !perpetrator->myPoop) return;
  if (IsIn(Hidden, Breed, Stunned, Frozen, WalkAndAttack, Attack, Dead)) return;
  enemyTarget.SetPoop(perpetrator->myPoop);
  // In AwareOfTarget it takes the new target but keeps its state, so the web phase of the spider
  // boss goes on.
  if (!IsIn(AwareOfTarget)) ChangeState(WalkAndAttack);
}

void Enemy::CreateBloodParticle(Ref<TileObject> fromThis) {
  Vec2 position = bloodFromMeshNotCollider && meshSceneObject ? meshSceneObject->Position() : GetTrueColliderPosition();
  if (fromThis) {
    position += Normalized(fromThis->GetTrueColliderPosition() - GetTrueColliderPosition()) * distanceAroundMe;
  }
  ParticlesManager::Instance()->CreateParticleAt("Particles/Blood", Vec3(position, 0), bloodColor);
}

void Enemy::StartFrozen() {
  if (IsIn(State::Frozen)) {
    RestartFreeze();
  } else {
    ChangeState(State::Frozen);
  }
}

void Enemy::RestartFreeze() {
  // Sets the time and does not add to it: with 2 s left of a 5 s freeze, a new hit brings it back
  // to 5, not 7.
  frozenTime = multiplyFreezeTime * UpgradeShopScreen::Instance()->GetUpgradeValueWith("FartFreeze");
}

Sequence Enemy::Frozen_Enter() {
  if (frozenSpriteRenderer) spriteRenderer = frozenSpriteRenderer;
  ParticlesManager::Instance()->CreateParticleAt("Particles/AuraFreeze", Vec3(GetWhateverColliderPosition(), 0), kWhite,
                                                 0, &GetNode());
  StopMove();
  StopAttackCycle();
  if (!frozenSpriteRenderer) ChangeLoopedAnimationWith(frozenAnimationName);
  ShowFrozenSprite(true);
  StartThrillingOnHurt(1, frozenSpriteRenderer ? &frozenSpriteRenderer->GetNode() : nullptr);

  RestartFreeze();
  while ((frozenTime -= GameDeltaTime()) > 0) co_await NextFrame();

  // Done before the test of dead, so a corpse too gets its usual renderer back.
  LookForSpriteRenderer();
  if (dead) co_return;
  ShowFrozenSprite(false);
  StartThrillingOnHurt();
  ChangeState(State::ChamberPatrolIdle);
}

void Enemy::ShowFrozenSprite(bool frozen) {
  if (!frozenSpriteRenderer) return;
  frozenSpriteRenderer->SetEnabled(frozen);
  if (meshSceneObject) meshSceneObject->SetActive(!frozen);
}

Sequence Enemy::PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) {
  // All in one step, so that Dead is still entered when the enemy has gone back to its pool on the way.
  options.stopSounds = true;
  co_await TileObject::PlayDeadSequence(perpetrator, options);
  SetEnable(false);
  SetBlocking(false);
  SetShadowVisible(false);
  // A generated death hides the body and shows no leftovers, while a fresh one shows them; without
  // leftOverSpriteRenderer the body's visibility is not touched here.
  if (destroyTileObjectOnLeftOver) {
    DestroyTileObjectFromWorld();
  } else if (leftOverSpriteRenderer && options.generated) {
    SetVisible(false);
  } else if (leftOverSpriteRenderer) {
    ShowLeftovers(options.silentMode);
  }
  // The base death is told to stop sounds, so this one has to start after it.
  if (!options.silentMode) PlaySound("death");
  OnEnemyDead(options.generated);
}

void Enemy::OnEnemyDead(bool generated) {
  // The flag goes up even for a generated death, so an enemy rolls for a spawn at most once until
  // RespawnEnemy lowers it.
  if (!std::exchange(spawnRolled_, true) && !generated) SpawnEnemyOnDead();
  if (!generated) StartGuts();
  ChangeState(State::Dead);
}

void Enemy::SpawnEnemyOnDead() {
  if (!spawnEnemyOnDead || !Random::Chance(spawnEnemyOnDeadProbability)) return;
  const Ref<TileObject> spawn = World::Instance()->CreateTileObjectIngame(GetPosition(), spawnEnemyOnDead->elementId);
  if (spawn) spawn->summoned = true;
}

// Runs on the global behaviour, so it does not depend on this enemy, which may be back in its pool
// by then.
void Enemy::StartGuts() { Globals::GetGlobalBehaviour()->Start(DeadGutsDropping(GetPosition())); }

Sequence Enemy::DeadGutsDropping(Vec2 pos) {
  EmitGuts(pos, kGutCount);
  co_await NextFrame();
}

std::vector<Ref<BigParticle>> Enemy::EmitGuts(Vec2 pos, Vec2i countRange) {
  // The + 1 lets the upper end count: {3, 5} asks for Range(3, 6) and gives 3, 4 or 5 guts.
  std::vector<Ref<BigParticle>> guts(Random::Range(countRange.x, countRange.y + 1));
  for (Ref<BigParticle>& gut : guts)
    gut = ParticlesManager::Instance()->CreateParticleAt("Particles/Gut", Vec3(pos, 0));
  return guts;
}

void Enemy::Dead_Enter() {
  if (bossHealthBarEnabled) {
    BossHealthBar::Instance()->Hide(BossHealthBar::kMainBlocker);
    MusicManager::Instance()->PlayExplorationMusic(*World::Instance()->myChamberLow);
  }
  // Frozen_Enter leaves early for a dead enemy, so the frozen sprite has to be put out here.
  if (frozenSpriteRenderer) frozenSpriteRenderer->SetEnabled(false);
  StopMove();
  // A corpse that its chamber brings back must not blast or poison a hero who returns to it.
  if (!DiedInReplay()) ActOnDeath();
}

void Enemy::RespawnTileObject() {
  if (dead && !Random::Chance(respawnProbability)) return;
  generatedPosition = GetPosition();
  RespawnEnemy();
}

void Enemy::RespawnEnemy() {
  if (meshSceneObject) meshSceneObject->SetActive(true);
  SetEnable(true);
  SetBlocking(true);
  SetShadowVisible(true);
  SetVisible(true, false);
  HideLeftovers();
  // The qualified call goes past any ChangeState of a derived class while dead is still true.
  StateMachineTileObject::ChangeState(State::ChamberPatrolIdle);
  dead = false;
  summoned = false;
  canSendPoopsOnMe = true;
  spawnRolled_ = false;
}

}  // namespace grubbin
