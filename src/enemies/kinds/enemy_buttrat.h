#pragma once

#include <vector>

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Hunts in packs: a rat that gives chase calls the idle ones around it. Rats want the hero, and fight a poop only
/// while it attacks them.
class Enemy_Buttrat : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Cooldown_Update);

  Enemy_Buttrat() : PatrollingEnemy({.waitsWhileOffScreen = true, .isJittery = true}) {}

  void Describe(Fields& fields) override;
  bool TakeDecisionAboutSee() override;
  void CallUpToAttack();

  void ChamberPatrolIdle_Enter() override;
  Sequence Summon_Enter() override;
  void AwareOfTarget_Update() override;
  void WalkAndAttack_Update() override;
  void Attack_Enter() override;
  void Cooldown_Enter() override;
  void Dead_Enter() override;

  float radiusCallUpToAttack = 2.5f;
  /// After so long a chase it gives up for a while.
  float chaseMaxTime = 4;
  /// They glow while it lives.
  std::vector<Ref<Node>> eyeObjects;

  float refreshCallUpTime = 0.3f;
  float refreshTimer = 0;
  float chaseTime = 0;

 private:
  bool IsTargetAttackingMe() const;
};

}  // namespace grubbin
