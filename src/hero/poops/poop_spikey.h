/*
 * Declares a poop whose spikes take hpMinusSpikes plus an upgrade's value, with a pool, a cooldown
 * and an alternating angle that last from volley to volley.
 */
#pragma once

#include "hero/poops/plain_poop.h"

namespace grubbin {

class Bullet;
class Pool;

/// The basic poop's upgrade. It answers a hurt, and its death, with four spikes.
class Poop_Spikey : public PlainPoop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, FollowingPlayer_Enter, FollowingPlayer_Update, MoveToAttack_Enter,
                      Attacking_Enter, Attacking_Update, CooldownAfterAttacking_Enter, CooldownAfterAttacking_Update,
                      Scared_Enter);

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override;
  void OnHurt(Ref<TileObject> perpetrator) override;
  // Needs basePoop to be set, since the call is handed on to it.
  void OnPoopPostDead(Ref<Poop> fromPoop) override { basePoop->OnPoopPostDead(fromPoop); }

  Sequence Dead_Enter();

  int hpMinusSpikes = 100;
  Ref<Bullet> spikesTemplate;

 private:
  void ShootSpikes();
  void OnSpikeHit(const GameplayTarget& hit);

  Ref<Pool> spikesPool_;
  bool nextVolleyDiagonal_ = false;
  // Falls without a floor. A hurt is answered only below 0, so not before the first update.
  float spikesCooldown_ = 0;
};

}  // namespace grubbin
