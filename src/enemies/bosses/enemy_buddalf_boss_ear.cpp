/*
 * Drives a boss part through a repeating round: it spins along a fixed path and hurts what is
 * near, shoots wax upwards, then lies stunned while wax falls around the hero. Attackers may be
 * sent at it only while it shoots or is stunned, and blows during the spin are ignored. The
 * falling wax runs in a sequence of its own, so it overlaps the stun and can reach into the next
 * spin. The pieces that fall are kept in earBullets, so that death can destroy them.
 */
#include "enemies/bosses/enemy_buddalf_boss_ear.h"

#include "chamber_objects/tile_object_boss_ear_bullet.h"
#include "chamber_objects/tile_object_helper.h"
#include "core/area_query.h"
#include "core/globals.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/patterns.h"
#include "engine/base/random.h"
#include "engine/resources/fields.h"
#include "hero/player.h"
#include "world/world.h"

namespace grubbin {
namespace {

using WaxState = TileObject_BossEarBullet::State;

// The top point comes twice to close the loop before the ear flies to its last point.
constexpr std::array<std::string_view, 6> kFlightPath{"EarHelperTop",  "EarHelperRight", "EarHelperBottom",
                                                      "EarHelperLeft", "EarHelperTop",   "BossAppear"};
constexpr float kSpinUpTime = 4;
/// So small that it really passes through the points.
constexpr float kRadiusInFlight = 0.4f;
constexpr float kSpinHurtRadius = 3;
constexpr float kTimeBetweenSpinHurts = 0.25f;

constexpr int kShots = 10;
constexpr float kTimeBetweenShots = 0.2f;
constexpr float kTimeInTheSky = 5;
// Ten falls at this spacing take 12 seconds, after the 5 seconds in the sky, so the last piece
// comes about 17 seconds after the shooting ends.
constexpr float kTimeBetweenFalls = 1.2f;
constexpr float kFallScatter = 1.2f;

Ref<TileObject_BossEarBullet> CreateWax(Vec2 position, WaxState state) {
  const auto wax = World::Instance()
                       ->CreateTileObjectIngame(position, "Enviro_Special/BossEarBullet")
                       .As<TileObject_BossEarBullet>();
  wax->ChangeState(state);
  return wax;
}

}  // namespace

Enemy_BuddalfBossEar::Enemy_BuddalfBossEar()
    : BossPart({.conversation = "wild_bossdalf_ear",
                .deathToken = "earcamera",
                .transition = &Enemy_BuddalfBossHead::EarDeadSequence},
               {.keenSight = KeenSight::Never, .hasOwnPace = false}) {
  awareAnimationName = "prepare";
}

void Enemy_BuddalfBossEar::Describe(Fields& fields) {
  BossPart::Describe(fields);
  fields("flySpeed", flySpeed);
  fields("stunnedTime", stunnedTime);
}

Sequence Enemy_BuddalfBossEar::RiseSequence() {
  canSendPoopsOnMe = false;
  return RiseWhenShownSequence();
}

Sequence Enemy_BuddalfBossEar::BeginFightSequence() {
  ChangeState(State::AwareOfTarget);
  return {};
}

void Enemy_BuddalfBossEar::AwareOfTarget_Enter() {
  StopMove();
  PlayLooped(awareAnimationName);
  awareTimer = awarePrepareTime;
}

Sequence Enemy_BuddalfBossEar::PatrolSequence() {
  PlaySound("spin", true);
  PlayLooped("attack");
  co_await Seconds(kSpinUpTime);

  // Puts in the flight values and keeps the ground ones, which are restored after the last point.
  const float groundSpeed = std::exchange(walkSpeed, flySpeed);
  const float groundRadius = std::exchange(distanceAroundMe, kRadiusInFlight);
  isFlying = true;
  for (const std::string_view point : kFlightPath) {
    TileObjectMove(&World::Instance()->GetWorldHelper(point)->GetNode());
    // Each leg must end before the next begins, or the new target would replace the old one and
    // points would be skipped.
    co_await WaitForTileObjectMove();
  }
  isFlying = false;
  distanceAroundMe = groundRadius;
  walkSpeed = groundSpeed;
  StopSound("spin");
  ChangeState(State::Attack);
}

void Enemy_BuddalfBossEar::WalkAndAttack_Update() {
  cooldowSpinningHurt += GameDeltaTime();
  // Hurts at most about four times a second, whatever the frame rate. It also works during the
  // spin-up, before the ear has moved.
  if (cooldowSpinningHurt <= kTimeBetweenSpinHurts) return;
  cooldowSpinningHurt = 0;
  Globals::IsStandAround(this, shootHelper->Position(), kSpinHurtRadius,
                         {.lookForPlayer = true,
                          .lookForMyPoops = true,
                          .lookForSummonedPoops = true,
                          .lookForTileObjectsThatCanBeHurted = true})
      .HurtOnStanding(attackMinusHPForPlayer, attackMinusHP, "", this);
}

void Enemy_BuddalfBossEar::Attack_Enter() {
  canSendPoopsOnMe = true;
  shootSequence_ = Start(ShootSequence());
}

Sequence Enemy_BuddalfBossEar::ShootSequence() {
  StopMove();
  // Forgets wax that is gone, but keeps pieces still in use from the last round so that death can
  // still destroy them.
  std::erase_if(earBullets, [](const auto& wax) { return !wax || !wax->IsInUse(); });
  PlayLooped("shoot");
  for (int shot = 0; shot < kShots; ++shot) {
    co_await Globals::WaitForGameplaySeconds(this, kTimeBetweenShots);
    PlaySound("shoot2");
    CreateWax(shootHelper->Position(), WaxState::Shoot);
  }
  // Started apart and not awaited, so that the wax falls while the ear is already stunned.
  Start(FallSequence());
  ChangeState(State::Stunned);
}

Sequence Enemy_BuddalfBossEar::FallSequence() {
  co_await Seconds(kTimeInTheSky);
  for (int shot = 0; shot < kShots; ++shot) {
    co_await Globals::WaitForGameplaySeconds(this, kTimeBetweenFalls);
    // StopFighting does not stop this sequence, so it has to notice the death itself before it
    // makes another piece.
    if (dead) co_return;
    const Vec2 direction = RandomDirection();
    // Aims at where the hero stands at this moment, up to 1.2 away in a random direction, so each
    // piece follows him as he moves.
    const Vec2 spot = Player::Instance()->GetPosition() + direction * Random::Range(0.0f, kFallScatter);
    AddOnce(earBullets, CreateWax(spot, WaxState::Fall));
  }
}

Sequence Enemy_BuddalfBossEar::Stunned_Enter() {
  StopMove();
  canSendPoopsOnMe = true;
  PlayLooped("stunned");
  co_await Seconds(stunnedTime);
  if (dead) co_return;
  PlayLooped("prepare");
  co_await Seconds(awarePrepareTime);
  // Attackers are called off before the spin begins, without a cooldown, so that they can be sent
  // again once it shoots.
  CallOffPoops(false);
  if (!dead) ChangeState(State::WalkAndAttack);
  canSendPoopsOnMe = false;
}

Sequence Enemy_BuddalfBossEar::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode,
                                                  std::string meta) {
  // Returns an empty sequence, so a blow during the spin costs no health and gets no reaction.
  if (IsIn(State::WalkAndAttack)) return {};
  return Enemy::TileObjectHurtedBy(minusHp, perpetrator, silentMode, std::move(meta));
}

void Enemy_BuddalfBossEar::StopFighting() {
  DestroyEarBullets();
  // Stopped here, or it would go on to start the falling wax and change the state to Stunned after
  // death.
  shootSequence_.Stop();
  // The last blow may have landed just as the spin began.
  patrolSequence_.Stop();
  StopSound("spin");
}

void Enemy_BuddalfBossEar::DestroyEarBullets() {
  // Empties the member before the loop, so that a change to earBullets while a piece is destroyed
  // cannot disturb it. Missing pieces and those no longer in use are passed over.
  for (const auto& wax : std::exchange(earBullets, {})) {
    if (wax && wax->IsInUse()) wax->ChangeState(WaxState::Destroy);
  }
}

}  // namespace grubbin
