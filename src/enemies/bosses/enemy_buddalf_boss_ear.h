#pragma once

#include <vector>

#include "enemies/bosses/boss_part.h"

namespace grubbin {

class TileObject_BossEarBullet;

/// The first part. It spins round the arena, where nothing can hurt it, shoots wax into the air that later rains on the
/// hero, and is then dizzy for a while.
class Enemy_BuddalfBossEar : public BossPart {
 public:
  GRUBBIN_BIND_STATES(State, Summon_Enter, AwareOfTarget_Update, Cooldown_Enter, Cooldown_Update, Dead_Enter);

  Enemy_BuddalfBossEar();

  void Describe(Fields& fields) override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;

  void AwareOfTarget_Enter() override;
  void WalkAndAttack_Enter() override { patrolSequence_ = Start(PatrolSequence()); }
  void WalkAndAttack_Update() override;
  void Attack_Enter() override;
  Sequence Stunned_Enter() override;

  float flySpeed = 8;
  float stunnedTime = 3;

  Ref<Node> shootHelper;
  float cooldowSpinningHurt = 0;
  /// The falling ones.
  std::vector<Ref<TileObject_BossEarBullet>> earBullets;

 private:
  void OnGeneratedDelegate() override { shootHelper = GetHelperWith("ShootHelper"); }
  Sequence RiseSequence() override;
  Sequence BeginFightSequence() override;
  void StopFighting() override;

  Sequence PatrolSequence();
  Sequence ShootSequence();
  Sequence FallSequence();
  void DestroyEarBullets();

  SequenceHandle patrolSequence_;
  SequenceHandle shootSequence_;
};

}  // namespace grubbin
