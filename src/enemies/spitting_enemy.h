#pragma once

#include "enemies/timed_attack_enemy.h"

namespace grubbin {

class Bullet;
class Pool;

/// A kind that spits from wherever it noticed its target, and then waddles after it.
class SpittingEnemy : public TimedAttackEnemy {
 public:
  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  void AttackEvent(GameplayTarget& target) override;

  /// The idle step has started the walk.
  void ChamberPatrolWalk_Enter() override { StopAttackCycle(); }
  void AwareOfTarget_Enter() override;
  void WalkAndAttack_Enter() override { ChangeState(State::Attack); }
  void WalkAndAttack_Update() override {}

  Ref<Bullet> spiteTemplate;

  Ref<Pool> spitesPool;
  /// The rest, counted from the start of "attack".
  float animTimerInterval = 0;

 protected:
  using TimedAttackEnemy::TimedAttackEnemy;

  virtual void BulletTargetAchieved(const GameplayTarget& hit) { HurtTarget(hit); }

 private:
  void OnIdleTimeOver() override;
  bool StepAttack(float deltaTime) override;
  void OnTargetOutOfRange() override;
};

}  // namespace grubbin
