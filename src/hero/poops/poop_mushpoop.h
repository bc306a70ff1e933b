#pragma once

#include "hero/poops/ranged_poop.h"

namespace grubbin {

/// Throws its cap as soon as its target is in range and sight, and grows a new one between throws.
class Poop_Mushpoop : public RangedPoop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, FollowingPlayer_Update, CooldownAfterAttacking_Update, Scared_Enter,
                      Dead_Enter);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  std::string_view GetUpgradeMaxNumberId() const override { return "MushpoopNumber"; }
  void OnArriveAction(bool done) override { Poop::OnArriveAction(done || CanIShoot()); }

  void FollowingPlayer_Enter();
  void MoveToAttack_Enter();
  void MoveToAttack_Update();
  void Attacking_Enter();
  void Attacking_Update();
  void CooldownAfterAttacking_Enter();

  bool HasCapOnHead() const { return capOnHead_; }

  Ref<Bullet> hatTemplate;
  float shootTimingInSecs = 1;
  /// The cap starts to grow this long before the next throw.
  float capShowAnimationDurationTime = 0.667f;

 private:
  void ShowNewCap();
  void RegrowCap();
  void ThrowCap();
  bool CanIShoot();

  Ref<Bullet> currentBullet_;
  bool capOnHead_ = true;
  float shootTimer_ = 0;
  float moveToAttacktimer_ = 0;
};

}  // namespace grubbin
