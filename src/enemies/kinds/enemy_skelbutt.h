/*
 * Repeats the timed attack's event to make a burst. `bulletTemplate` supplies both the pool and
 * the shooting distance, so it has to be set before OnThisEnemyAwake runs.
 */
#pragma once

#include "enemies/timed_attack_enemy.h"

namespace grubbin {

class Bullet;
class Pool;

/// Walks into range and throws bones in bursts of three.
class Enemy_Skelbutt : public TimedAttackEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Skelbutt();

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  float GetShootingDistance() override;
  void AttackEvent(GameplayTarget& target) override;
  void ResetAttackBetwenShootsEvent();

  void AwareOfTarget_Enter() override { ChangeState(State::WalkAndAttack); }

  Ref<Bullet> bulletTemplate;

  Ref<Pool> bulletsPool;
  // From 0 to 2; at 0 the next shot opens a new burst.
  int shootCounter = 0;

 private:
  bool StepAttack(float deltaTime) override;
};

}  // namespace grubbin
