#pragma once

#include "hero/poops/ranged_poop.h"

namespace grubbin {

/// Spits three flames in a fan. Only it can light torches and burn thorn bushes.
class Poop_Firepoop : public RangedPoop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, FollowingPlayer_Enter, FollowingPlayer_Update, MoveToAttack_Enter,
                      Attacking_Update, CooldownAfterAttacking_Enter, CooldownAfterAttacking_Update, Scared_Enter,
                      Scared_Update, Dead_Enter);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;

  void Attacking_Enter();

  Ref<Bullet> fireBulletTemplate;
  /// In degrees, from one flame to the next.
  float fireAngleSpread = 10;

 private:
  void Strike() override;
  void OnHit(TileObject& victim) override;
};

}  // namespace grubbin
