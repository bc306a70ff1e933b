/*
 * Drives a boss part with two clocks that end in the same shot. One runs in the Attack state and
 * fires a ring of bullets after a stare. The other runs in the generic update and, after a last
 * shot, sends the part into Disappear, from which it returns near the hero. ShotSequence holds
 * shootInProgress, and both clocks stand still meanwhile. The sequences look at dead after their
 * waits, since the part can die during one.
 */
#include "enemies/bosses/enemy_buddalf_boss_eye.h"

#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/bullet.h"
#include "enemies/patterns.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kStareTime = 6;
constexpr int kBulletsInRing = 12;
constexpr float kRingStartRadius = 0.7f;
constexpr float kTimeAway = 6;
constexpr int kReturnRing = 2;

}  // namespace

Enemy_BuddalfBossEye::Enemy_BuddalfBossEye()
    : BossPart({.conversation = "wild_bossdalf_eye",
                .deathToken = "eyecamera",
                .transition = &Enemy_BuddalfBossHead::EyeDeadSequence},
               {.pointChoice = PointChoice::OnIdleEntry, .waitsWhileOffScreen = true}) {}

void Enemy_BuddalfBossEye::Describe(Fields& fields) {
  BossPart::Describe(fields);
  fields("attackCooldownTimeInSeconds", attackCooldownTimeInSeconds);
  fields("bulletTemplate", bulletTemplate);
  fields("timeForTeleport", timeForTeleport);
}

void Enemy_BuddalfBossEye::OnThisEnemyAwake() {
  BossPart::OnThisEnemyAwake();
  onUpdateGeneric.Add(this, &Enemy_BuddalfBossEye::OnUpdateGenericDelegate);
  bulletsPool = Bullet::CreatePool(bulletTemplate);
}

Sequence Enemy_BuddalfBossEye::RiseSequence() {
  PlayOnce("hide");
  return RiseWhenShownSequence();
}

Sequence Enemy_BuddalfBossEye::BeginFightSequence() {
  enemyTarget.SetPlayer();
  ChangeState(State::WalkAndAttack);
  return {};
}

void Enemy_BuddalfBossEye::Attack_Enter() {
  StopMove();
  attackCooldownTimer = 0;
  PlayLooped("idle");
}

void Enemy_BuddalfBossEye::Attack_Update() {
  // The cooldown does not run during a shot, so the default 1.5 seconds count from the end of one
  // shot to the next stare. Attack_Enter sets the timer to 0, so the first shot starts as soon as
  // an update takes time off it.
  if (shootInProgress) return;
  attackCooldownTimer -= GameDeltaTime();
  if (attackCooldownTimer >= 0) {
    Enemy::Attack_Update();
    return;
  }
  attackCooldownTimer = attackCooldownTimeInSeconds;
  Start(ShotSequence());
}

Sequence Enemy_BuddalfBossEye::ShotSequence() {
  shootInProgress = true;
  StopMove();
  PlayLooped("prepare");
  co_await Seconds(kStareTime);
  if (!dead) {
    Shoot();
    co_await PlayThrough("attack");
  }
  // Death and Disappear play animations of their own, which a loop started here would replace.
  if (!dead && !IsIn(State::Disappear)) PlayLooped(moveInProgress ? "walk" : "idle");
  shootInProgress = false;
}

void Enemy_BuddalfBossEye::Shoot() {
  // Finished bullets leave the list first, because the pool may hand one out again and it would
  // then be listed twice.
  std::erase_if(allBullets, [](const Ref<Bullet>& bullet) { return !bullet || !bullet->IsInUse(); });
  const Vec2 centre = GetHelperWith("ShootHelper")->Position();
  // Twelve bullets stand 30 degrees apart. The first ring gets a turn of 0.5 and starts at 15
  // degrees, the second starts at 0, and so on by turns.
  const float turn = shootCount++ % 2 == 0 ? 0.5f : 0;
  for (int i = 0; i < kBulletsInRing; ++i) {
    const Vec2 direction = DirectionOf((static_cast<float>(i) + turn) * kTwoPi / kBulletsInRing);
    const Ref<Bullet> bullet = bulletsPool->GetElementToUse<Bullet>();
    // Launching overwrites maxDistance, so the bullet is handed its own value to keep its range.
    bullet->StartBulletWith(
        this, centre + direction * kRingStartRadius, direction,
        [this](Bullet&, GameplayTarget& hit) { HurtTarget(hit); }, bullet->maxDistance);
    allBullets.push_back(bullet);
  }
}

void Enemy_BuddalfBossEye::OnUpdateGenericDelegate() {
  if (shootInProgress || IsIn(State::Summon, State::Disappear)) return;
  timerTeleport += GameDeltaTime();
  if (timerTeleport < timeForTeleport) return;
  timerTeleport = 0;
  Start(StartDisappearSequence());
}

Sequence Enemy_BuddalfBossEye::StartDisappearSequence() {
  co_await ShotSequence();
  if (!dead) ChangeState(State::Disappear);
}

Sequence Enemy_BuddalfBossEye::Disappear_Enter() {
  StopAttackCycle();
  StopMove();
  SetEnable(false);
  co_await PlayThrough("teleport_out");
  if (dead) co_return;

  SetVisible(false);
  CallOffPoops(true);
  co_await Seconds(kTimeAway);
  if (dead) co_return;

  // It moves while still hidden, so the jump itself is not seen.
  SetPosition(FindReturnPosition());
  SetVisible(true);
  SetEnable(true);
  co_await PlayThrough("teleport_in");
  if (!dead) ChangeState(State::WalkAndAttack);
}

// The distance is measured from where it stands, not from the hero, so tiles beyond him win. With
// itself at x 0 and the hero at x 5, a ring tile at x 7 beats one at x 3.
Vec2 Enemy_BuddalfBossEye::FindReturnPosition() const {
  const Vec2 here = GetPosition();
  const Vec2i heroCell = World::GetTiledPosition(Player::Instance()->GetPosition());
  Vec2 farthest = here;
  for (const Vec2i offset : SquareRing(kReturnRing, kReturnRing)) {
    const Ref<Tile> tile = World::GetTileAtTiledPosition(heroCell + offset);
    if (tile && !tile->IsBlocker() && Distance(here, tile->GetPosition()) > Distance(here, farthest)) {
      farthest = tile->GetPosition();
    }
  }
  return farthest;
}

Sequence Enemy_BuddalfBossEye::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                  std::string meta) {
  if (IsIn(State::Disappear)) return {};
  return Enemy::TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta));
}

void Enemy_BuddalfBossEye::StopFighting() {
  StopSound("walk");
  DestroyAllBullets();
}

void Enemy_BuddalfBossEye::DestroyAllBullets() {
  for (const Ref<Bullet>& bullet : std::exchange(allBullets, {})) bullet->OnHitNothing();
}

}  // namespace grubbin
