/*
 * Alternates a boss between flight and ground. In flight it chases and strikes until its chase
 * time runs out or it takes too much damage; then it lands, rests, vomits rings of bullets and
 * takes off again. The stage picks the behaviour inside the shared WalkAndAttack and Attack
 * states, and IsBusy keeps new attacks and timed landings from starting during a landing, a
 * take-off or a vomit. Each sequence therefore has to clear its own flag before the next step can
 * run.
 */
#include "enemies/bosses/enemy_boss_cyclop.h"

#include "enemies/bosses/staging.h"
#include "enemies/bullet.h"
#include "enemies/patterns.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "interface/camera_manager.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kStrikeRadius = 3;
constexpr int kStrikesInARow = 3;

constexpr std::string_view kLaunchToken = "bosscycloplaunch";
constexpr Vec2 kFaceOffset{0, 1.6f};
constexpr float kFightZoom = 1;
constexpr float kZoomTime = 3.5f;
constexpr float kPauseBeforeWaking = 0.2f;
constexpr float kCameraReturnSpeed = 15;

struct Wave {
  float radius;
  int bullets;
};
// Each ring is wider and has more bullets than the last: 4, 8, 12 and 20, which makes 44 in one
// attack.
constexpr std::array<Wave, 4> kVomitWaves{{{5, 4}, {9, 8}, {14, 12}, {20, 20}}};

}  // namespace

Enemy_BossCyclop::Enemy_BossCyclop() : SlammingEnemy(PatrolHabits{}) { attackDistance = kStrikeRadius; }

void Enemy_BossCyclop::Describe(Fields& fields) {
  SlammingEnemy::Describe(fields);
  fields("flyingTime", flyingTime);
  fields("tiredTime", tiredTime);
  fields("hitStunnedTime", hitStunnedTime);
  fields("launchDistance", launchDistance);
  fields("hpCounterToStun", hpCounterToStun);
  fields("bulletTemplate", bulletTemplate);
}

void Enemy_BossCyclop::OnThisEnemyAwake() {
  SlammingEnemy::OnThisEnemyAwake();
  onUpdateGeneric.Add(this, &Enemy_BossCyclop::OnStageUpdate);
  bulletsPool = Bullet::CreatePool(bulletTemplate);
}

void Enemy_BossCyclop::OnGeneratedDelegate() {
  IdleOrReplayDeath();
  NoBlindTimer();
  // It stays disabled until LaunchSequence enables it at the end of the waking scene.
  SetEnable(false);
}

void Enemy_BossCyclop::ChamberPatrolIdle_Enter() {
  PlayLooped(Player::Instance()->playerDead ? "aware" : "summon_loop");
}

void Enemy_BossCyclop::ChamberPatrolIdle_Update() {
  if (launched || Distance(GetPosition(), Player::Instance()->GetPosition()) >= launchDistance) return;
  // Set before the sequence starts, so later updates cannot launch it twice. With the default
  // distance of 8, a hero at exactly 8 does not wake it.
  launched = true;
  Start(LaunchSequence());
}

Sequence Enemy_BossCyclop::LaunchSequence() {
  BeginCutscene(kLaunchToken, {});
  HoldCameraAt(GetPosition() + kFaceOffset);
  CameraManager::Instance()->AdditionalOrthoCameraTo(kFightZoom, kZoomTime, CameraManager::OrthoChangeType::Linear,
                                                     false);
  co_await Seconds(kPauseBeforeWaking);
  co_await PlayThrough("summon_start");
  co_await PlayThrough("fly_firststart");
  co_await ReleaseCameraSequence(kCameraReturnSpeed);
  EndCutscene(kLaunchToken, {});
  SetEnable(true);
  ChangeState(State::AwareOfTarget);
}

void Enemy_BossCyclop::OnStageUpdate() {
  if (IsIn(State::WalkAndAttack)) stageTimer += GameDeltaTime();
  // The landing sequence resets the timer and raises changeStateInProgress before its first wait,
  // which keeps the next update from starting another landing.
  if (!IsBusy() && stage == Stage::Flying && stageTimer > flyingTime) Start(StartFlyEndSequence(true));
}

void Enemy_BossCyclop::WalkAndAttack_Enter() {
  if (dead) return;
  if (stage == Stage::Flying) {
    Enemy::WalkAndAttack_Enter();
  } else {
    // On the ground there is no chase: it goes straight to Attack, whose entry starts the
    // vomiting.
    ChangeState(State::Attack);
  }
}

void Enemy_BossCyclop::WalkAndAttack_Update() {
  if (!dead && !changeStateInProgress) Enemy::WalkAndAttack_Update();
}

void Enemy_BossCyclop::Attack_Enter() {
  Enemy::Attack_Enter();
  if (IsBusy()) return;
  if (stage == Stage::Walking) {
    Start(AttackWithBulletSequence());
  } else {
    StartAttackCycle(
        {.animationAttackName = "fly_attack", .animationIdleName = "fly_loop", .attackCount = kStrikesInARow});
  }
}

void Enemy_BossCyclop::Attack_Update() {
  if (!IsBusy()) Enemy::Attack_Update();
}

void Enemy_BossCyclop::Halt() {
  StopAttackCycle();
  StopMove();
}

Sequence Enemy_BossCyclop::StartFlyEndSequence(bool tired) {
  stageTimer = 0;
  changeStateInProgress = true;
  // Changed before the wait below, so damage taken on the way down no longer counts towards a
  // knock-down.
  stage = Stage::Walking;
  co_await NextFrame();
  // It may be above a blocker when the landing is called for. Halt comes only after this wait,
  // because stopping it there could leave it waiting over the blocker for good.
  co_await Until([this] { return tileParent && !tileParent->IsBlocker(); });
  Halt();
  co_await PlayThrough(tired ? "fly_end" : "fly_death");
  isFlying = false;
  PlayLooped(tired ? "tired" : "stunned");
  co_await Seconds(tired ? tiredTime : hitStunnedTime);
  // Must be cleared before the state is re-entered: Attack_Enter returns early while IsBusy is
  // true, and the vomiting would not start.
  changeStateInProgress = false;
  ChangeAnimationsToWalk();
}

Sequence Enemy_BossCyclop::StartFlySequence() {
  changeStateInProgress = true;
  stage = Stage::Flying;
  stageTimer = 0;
  // Damage is counted per flight, so what was left from the last one does not help to end this
  // one.
  hpCounter = 0;
  Halt();
  co_await PlayThrough("aware");
  co_await PlayThrough("fly_start");
  changeStateInProgress = false;
  isFlying = true;
  ChangeAnimationsToFly();
}

void Enemy_BossCyclop::ChangeAnimationsToWalk() {
  idleAnimationName = "idle";
  walkAnimationName = "walk";
  awareAnimationName = "aware";
  attackAnimationName = "attack";
  ReenterState(State::WalkAndAttack);
}

void Enemy_BossCyclop::ChangeAnimationsToFly() {
  idleAnimationName = walkAnimationName = "fly_loop";
  awareAnimationName = "fly_aware";
  attackAnimationName = "fly_attack";
  // Attackers that cannot reach a flying target are called off without a cooldown. The loop walks
  // a snapshot, as cancelling may change the list.
  for (const Ref<Poop>& poop : Snapshot(poopsAttackingMe)) {
    if (!poop->canAttackFlying) poop->CancelAttack(false, false);
  }
  ReenterState(State::WalkAndAttack);
}

Sequence Enemy_BossCyclop::AttackWithBulletSequence() {
  attackWithBulletInProgress = true;
  for (const Wave wave : kVomitWaves) {
    co_await PlayThrough("vomit");
    // Death does not wait for the vomiting to end, so it can come during the animation; no further
    // ring is fired then.
    if (dead) break;
    const Vec2 centre(GetThrowStartPosition());
    for (int i = 0; i < wave.bullets; ++i) {
      // Spreads the bullets evenly over the full circle. With 4 bullets the angles are 0, 90, 180
      // and 270 degrees; with 8 they are 45 degrees apart.
      const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(wave.bullets);
      StartBulletInDirection(centre + wave.radius * DirectionOf(angle), wave.radius);
    }
  }
  // The take-off is started before the vomiting flag drops, so that changeStateInProgress can take
  // over and IsBusy leaves no gap for another attack.
  if (!dead) Start(StartFlySequence());
  attackWithBulletInProgress = false;
}

void Enemy_BossCyclop::StartBulletInDirection(Vec2 ringPoint, float distance) {
  const Ref<Node> point = Node::Create("VomitPoint", GetTargetPointsParentTransform());
  point->SetPosition(ringPoint);
  GameplayTarget target;
  target.SetPointHelper(point);
  // The point lasts until the end of the frame, so the hit action can still read it.
  bulletsPool->GetElementToUse<Bullet>()->StartBulletWith(
      this, target, [this](Bullet& bullet, GameplayTarget& hit) { BulletTargetAchieved(bullet, hit); }, distance,
      [point] { point->Destroy(); });
}

void Enemy_BossCyclop::BulletTargetAchieved(const Bullet& bullet, const GameplayTarget& hit) {
  const Ref<Node> struck = hit.GetTargetAsSceneObject();
  // With nothing struck, the clouds are centred on the tile under the bullet; with no tile there
  // either, none are made.
  if (!struck && !bullet.GetTileUnder()) return;
  const Vec2i cell = struck ? World::GetTiledPosition(struck->Position()) : bullet.GetTileUnder()->GetCell();
  CreateCloudsAround(cell, kOwnCell);
  CreateCloudsAround(cell, kSideCells);
}

Sequence Enemy_BossCyclop::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                              std::string meta) {
  co_await Enemy::TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta));
  if (dead || stage != Stage::Flying || changeStateInProgress) co_return;
  hpCounter += minusHp;
  // The limit itself is not enough: with the default of 600, two hits of 300 leave it flying and
  // one more point brings it down.
  if (hpCounter > hpCounterToStun) Start(StartFlyEndSequence(false));
}

Sequence Enemy_BossCyclop::PlayDeadSequence(Ref<TileObject>, DeathOptions options) {
  // A flag of its own is needed because dead is set only after the waits below; a second call in
  // the meantime ends here.
  if (std::exchange(playedDead, true)) co_return;
  co_await NextFrame();
  // Lets a landing or take-off finish first, so that its animations and state change do not run
  // over those of the death. This includes the rest on the ground.
  co_await Until([this] { return !changeStateInProgress; });
  dead = true;
  Halt();
  if (!options.silentMode && stage == Stage::Flying) co_await PlayThrough("fly_death");
  if (!options.generated) StartGuts();
  ChangeState(State::Dead);
  PlayLooped("crying");
}

}  // namespace grubbin
