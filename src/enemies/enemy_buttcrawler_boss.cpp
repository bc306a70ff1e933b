/*
 * Runs the spider's fight as a loop of web phase, jump and chase. AwareOfTarget_Update starts the
 * web phase once awareTimer has run out, and its end starts JumpAttackSequence, which lands in
 * WalkAndAttack; that state returns to AwareOfTarget when the chase time is spent or the walk
 * stops. Two flags tie the parts together: jumpInProgress holds AwareOfTarget_Update still from
 * the preparation to the end of the landing, and jumpAboveGroundInProgress covers the flight,
 * during which CanHurtTileObject answers false. jump_ keeps the running sequence so that death can
 * stop it.
 */
#include "enemies/enemy_buttcrawler_boss.h"

#include "core/animation_framework.h"
#include "core/area_query.h"
#include "core/music_manager.h"
#include "enemies/bosses/staging.h"
#include "enemies/bullet.h"
#include "enemies/enemy_buttdalf_boss_tongue.h"
#include "enemies/patterns.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr std::string_view kOneHitChamber = "chamber_debug_quest4";
constexpr int kWebHalfHearts = 1;
constexpr float kTooNearForWebs = 0.5f;

constexpr int kStrainsBeforeJump = 5;
constexpr float kTimeBetweenClouds = 0.3f;
constexpr float kRiseHeight = 15;
constexpr float kFallHeight = 50;
constexpr float kTimeOutOfSight = 1;
constexpr float kSmallShadow = 0.2f;
constexpr int kShadowPulses = 3;
/// The sound has a run-up, so it starts before the landing.
constexpr float kFallSoundProgress = 0.7f;
constexpr float kFallVolume = 0.9f;
constexpr float kCopysFallVolume = 0.6f;
constexpr float kCrushRadius = 5;

}  // namespace

void Enemy_ButtcrawlerBoss::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("bulletTimeTotal", bulletTimeTotal);
  fields("intervalBetweenBullets", intervalBetweenBullets);
  fields("chaseTimeTotal", chaseTimeTotal);
  fields("jumpTime", jumpTime);
  fields("pulseTime", pulseTime);
  fields("spiderWebTemplate", spiderWebTemplate);
  fields("bulletHpMinus", bulletHpMinus);
  fields("summonedByTongues", summonedByTongues);
  fields("shadowSpriteRenderer", shadowSpriteRenderer);
}

void Enemy_ButtcrawlerBoss::OnThisEnemyAwake() {
  PatrollingEnemy::OnThisEnemyAwake();
  spiderWebsPool = Bullet::CreatePool(spiderWebTemplate);
}

void Enemy_ButtcrawlerBoss::OnGeneratedDelegate() {
  IdleOrReplayDeath();
  NoBlindTimer();
  if (World::Instance()->myChamberLow->chamberId == kOneHitChamber) startHp = hp = 1;
}

bool Enemy_ButtcrawlerBoss::CanHurtTileObject(Ref<TileObject> target) {
  if (summonedByTongues && target.As<Enemy_ButtdalfBossTongue>()) return false;
  return target->canBeHurt && !jumpAboveGroundInProgress;
}

Sequence Enemy_ButtcrawlerBoss::Summon_Enter() {
  AddActor(this);
  PlaySound("hatch");
  co_await PlayThrough("summon");
  // A spider killed while hatching skips the music and the shooting pose, but RemoveActor below
  // still runs, so the AddActor above does not stay unpaired.
  if (!IsIn(State::Dead)) {
    MusicManager::Instance()->PlayBossBattleMusic(kBossMusic);
    co_await PlayThrough("shoot");
  }
  RemoveActor(this);
  NoBlindTimer();
  ChangeState(State::AwareOfTarget);
}

void Enemy_ButtcrawlerBoss::AwareOfTarget_Update() {
  if (jumpInProgress) return;
  const float deltaTime = GameDeltaTime();
  awareTimer -= deltaTime;
  // A bulletTime of exactly 0 means that no web phase runs, so the full time is given once and not
  // refilled every frame.
  if (awareTimer < 0 && bulletTime == 0) bulletTime = bulletTimeTotal;
  if (bulletTime > 0) StepWebPhase(deltaTime);
  if (enemyTarget.IsPoop() && enemyTarget.GetPoop()->dead) LookForClosestTarget();
}

void Enemy_ButtcrawlerBoss::StepWebPhase(float deltaTime) {
  bulletTime -= deltaTime;
  if (bulletTime > 0 && !IsTargetWithin(kTooNearForWebs)) {
    StartBullet();
    return;
  }
  // The time may be slightly below zero here, or have some left. It must be exactly 0, or the test
  // in AwareOfTarget_Update would not start another web phase after this jump.
  bulletTime = 0;
  jump_ = Start(JumpAttackSequence());
}

void Enemy_ButtcrawlerBoss::StartBullet() {
  if (!IsShowing("shoot")) PlayLooped("shoot");
  // With the default 0.1 and frames of 0.04 s, the gaps of 0.04 and 0.08 are refused and 0.12
  // passes, so a web leaves on every third frame.
  if (Time::Now() - lastBullettimestamp <= intervalBetweenBullets) return;
  lastBullettimestamp = Time::Now();
  ShootAt(*spiderWebsPool, enemyTarget,
          [this](const GameplayTarget& hit) { HurtTarget(hit, kWebHalfHearts, bulletHpMinus); });
}

void Enemy_ButtcrawlerBoss::RemoveAllWbBullets() {
  for (const auto& web : Snapshot(spiderWebsPool->elements)) web.As<Bullet>()->OnHitNothing();
}

void Enemy_ButtcrawlerBoss::WalkAndAttack_Enter() {
  chaseTime = chaseTimeTotal;
  Enemy::WalkAndAttack_Enter();
}

void Enemy_ButtcrawlerBoss::WalkAndAttack_Update() {
  LookForClosestTarget();
  chaseTime -= GameDeltaTime();
  if (!moveInProgress || chaseTime < 0) ChangeState(State::AwareOfTarget);
}

// Its death stops this sequence, so none of the steps has to ask whether it still lives.
Sequence Enemy_ButtcrawlerBoss::JumpAttackSequence() {
  jumpInProgress = true;
  co_await Seconds(kStrainsBeforeJump * PlayLooped("fart_prepare"));
  co_await CloudsSequence();
  co_await FlightSequence();

  // Takes the flight flag down first, so that CanHurtTileObject no longer refuses everything when
  // the blow lands.
  StandOnGround();
  JumpAttack(kCrushRadius);
  SetEnable(true);
  co_await PlayThrough("fall_end");
  ChangeState(State::WalkAndAttack);
  jumpInProgress = false;
}

Sequence Enemy_ButtcrawlerBoss::CloudsSequence() {
  // Read once, so the rings that follow after the waits keep the same centre.
  const Vec2i cell = GetCell();
  PlaySound("cloud");
  CreateCloudsAround(cell, kOwnCell);
  for (int ring = 1; ring <= (summonedByTongues ? 1 : 2); ++ring) {
    co_await Seconds(kTimeBetweenClouds);
    CreateCloudsAround(cell, SquareRing(ring, ring));
  }
}

Sequence Enemy_ButtcrawlerBoss::FlightSequence() {
  jumpAboveGroundInProgress = true;
  PlayLooped("fart_loop");
  SetEnable(false);
  // Both are saved in the same step that raises the flag, so StandOnGround finds real values
  // whenever it has something to restore.
  shadowScale_ = meshShadowSceneObject->LocalScale();
  bodyPosition_ = meshSceneObject->LocalPosition();
  co_await GameTween(jumpTime, [this](float p) { ShowAloft(kRiseHeight * p, 1 - p); });
  animationFramework->SetVisible(false);
  shadowSpriteRenderer->sortingOrder = 1;
  co_await Seconds(kTimeOutOfSight);

  // The landing spot is fixed here. With the default times the hero has 3.5 s of pulsing and 1 s
  // of fall to get away from it.
  SetPosition(Player::Instance()->GetPosition());
  co_await GameTween(pulseTime, [this](float p) {
    // The sine makes three full waves and is moved from -1..1 to 0..1, so the shadow swings
    // between 0.2 and 0.4 and begins and ends at 0.3.
    const float pulse = (std::sin(kShadowPulses * kTwoPi * p) + 1) / 2;
    ShowAloft(kFallHeight, kSmallShadow * (1 + pulse));
  });

  SetSoundVolumePostMultiplier("fallhit", summonedByTongues ? kCopysFallVolume : kFallVolume);
  PlayLooped("fall");
  animationFramework->SetVisible(true);
  co_await GameTween(jumpTime, [this, heard = false](float p) mutable {
    if (p > kFallSoundProgress && !std::exchange(heard, true)) PlaySound("fallhit");
    ShowAloft(kFallHeight * (1 - p), Lerp(kSmallShadow, 1.0f, p));
  });
}

Sequence Enemy_ButtcrawlerBoss::GameTween(float seconds, std::function<void(float)> apply) {
  // The wait sits in the loop's step, so apply runs at once and again after each frame, and one
  // more frame passes after the last call.
  for (float progress = 0; progress < 1; co_await NextFrame()) {
    progress = StepProgress(progress, seconds, GameDeltaTime());
    apply(progress);
  }
}

void Enemy_ButtcrawlerBoss::ShowAloft(float height, float shadowSize) {
  meshSceneObject->SetLocalPosition(bodyPosition_ + Vec2(0, height));
  meshShadowSceneObject->SetLocalScale(shadowScale_ * shadowSize);
}

void Enemy_ButtcrawlerBoss::StandOnGround() {
  // Both the landing and PlayDeadSequence call this. Lowering the flag on the way makes it do
  // nothing for a spider that is already on the ground.
  if (!std::exchange(jumpAboveGroundInProgress, false)) return;
  ShowAloft(0, 1);
  animationFramework->SetVisible(true);
  shadowSpriteRenderer->sortingOrder = 0;
}

void Enemy_ButtcrawlerBoss::JumpAttack(float attackDistance) {
  Globals::IsStandAround(this, GetPosition(), attackDistance,
                         {.lookForPlayer = true,
                          .lookForMyPoops = true,
                          .lookForSummonedPoops = true,
                          .lookForTileObjectsThatCanBeHurted = true,
                          .shapeType = Globals::RangeShapeType::Ellipse})
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, "", this);
  ShowGroundBlow(attackDistance);
}

}  // namespace grubbin
