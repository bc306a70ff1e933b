/*
 * Runs a ranged attacker whose projectile is its own cap, so throwing and the cap's look share one
 * rhythm. An approach tests range and sight through CanIShoot and switches to attacking, where
 * shootTimer_ first brings the cap back and then releases it through the inherited Shoot. The
 * capOnHead_ flag ties the two together: ThrowCap clears it and RegrowCap restores it. Shoot draws
 * on the bullet pool, so that is built on awake.
 */
#include "hero/poops/poop_mushpoop.h"

#include "core/animation_framework.h"
#include "enemies/bullet.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"

namespace grubbin {
namespace {

constexpr int kCapTrack = 2;
constexpr float kTimeBetweenLooks = 0.1f;

}  // namespace

void Poop_Mushpoop::Describe(Fields& fields) {
  RangedPoop::Describe(fields);
  fields("hatTemplate", hatTemplate);
  fields("shootTimingInSecs", shootTimingInSecs);
  fields("capShowAnimationDurationTime", capShowAnimationDurationTime);
}

void Poop_Mushpoop::OnAwakeAndRegisterDelegates() {
  OnPoopAwake();
  CreateBulletsPool(hatTemplate);
  onGenerated.Add(this, &Poop_Mushpoop::ShowNewCap);
}

void Poop_Mushpoop::ShowNewCap() {
  SetVisible(true);
  animationFramework->SetStartPose();
  animationFramework->StartAnimation("showcap", false, kCapTrack);
  capOnHead_ = true;
}

void Poop_Mushpoop::RegrowCap() {
  // The exchange sets the flag and plays the animation only if the cap was off, so callers may ask
  // in every frame without restarting it.
  if (!std::exchange(capOnHead_, true)) animationFramework->StartAnimation("showcap_old", false, kCapTrack);
}

void Poop_Mushpoop::ThrowCap() {
  currentBullet_ = Shoot();
  currentBullet_->SetColor(animationFramework->skeleton->color.WithAlpha(1));
  currentBullet_->SetScale(GetNode().LocalScale().y);
  animationFramework->StartAnimation("nocap", false, kCapTrack);
  capOnHead_ = false;
}

bool Poop_Mushpoop::CanIShoot() {
  if (!enemyTarget.HasAnyTarget() || moveToAttacktimer_ <= kTimeBetweenLooks) return false;
  if (enemyTarget.IsTileObject() && !enemyTarget.GetTileObject()->canShootToMe) return false;
  // Reset before the range and obstacle tests, so a look that fails there also has to wait more
  // than 0.1 seconds for the next one.
  moveToAttacktimer_ = 0;

  const Vec2 from(GetThrowStartPosition());
  const Vec2 way = enemyTarget.GetTrueColliderTargetAsSceneObject()->Position() - from;
  return Length(way) + GetStopThreshold() < shootingDistance &&
         !LookForObstacles(from, way, ReachTo(enemyTarget), false, true);
}

void Poop_Mushpoop::FollowingPlayer_Enter() {
  Poop::FollowingPlayer_Enter();
  RegrowCap();
}

void Poop_Mushpoop::MoveToAttack_Enter() {
  Poop::MoveToAttack_Enter();
  if (CanIShoot()) ChangeState(State::Attacking);
  RegrowCap();
}

void Poop_Mushpoop::MoveToAttack_Update() {
  moveToAttacktimer_ += GameDeltaTime();
  if (CanIShoot()) ChangeState(State::Attacking);
}

void Poop_Mushpoop::Attacking_Enter() {
  if (currentBullet_ && currentBullet_->inUse) currentBullet_->OnHitNothing();
  Poop::Attacking_Enter();
  LoopAnimation("idle");
  // Starts at the full interval, so the first update that has a target can throw without a wait.
  // Later throws keep the rhythm: with 1 and 0.667, the cap regrows once the timer passes 0.333
  // and flies once it passes 1.
  shootTimer_ = shootTimingInSecs;
}

void Poop_Mushpoop::Attacking_Update() {
  shootTimer_ += GameDeltaTime();
  if (shootTimer_ > shootTimingInSecs - capShowAnimationDurationTime) RegrowCap();
  if (shootTimer_ > shootTimingInSecs && enemyTarget.GetAnyTileObject()) {
    ThrowCap();
    shootTimer_ = 0;
  }
  Poop::Attacking_Update();
}

void Poop_Mushpoop::CooldownAfterAttacking_Enter() {
  currentBullet_ = nullptr;
  Poop::CooldownAfterAttacking_Enter();
}

}  // namespace grubbin
