#pragma once

#include "enemies/slamming_enemy.h"

namespace grubbin {

class Bullet;
class Pool;

/// Sleeps until the hero comes near. In the air it chases and pounds the ground; tired out or knocked down, it vomits
/// rings of poison and takes off again. Beaten, it stays where it is and cries.
class Enemy_BossCyclop : public SlammingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, Frozen_Enter, AwareOfTarget_Enter, AwareOfTarget_Update, Dead_Enter);

  enum class Stage { Walking, Flying };

  Enemy_BossCyclop();

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  bool CanHurtTileObject(Ref<TileObject> target) override { return Enemy::CanHurtTileObject(target); }
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  void ChamberPatrolIdle_Enter() override;
  void ChamberPatrolIdle_Update() override;
  void WalkAndAttack_Enter() override;
  void WalkAndAttack_Update() override;
  void Attack_Enter() override;
  void Attack_Update() override;

  /// Only the time in which it chases counts.
  float flyingTime = 10;
  float tiredTime = 5;
  float hitStunnedTime = 1;
  float launchDistance = 8;
  /// More damage than this in one flight knocks it down.
  int hpCounterToStun = 600;
  Ref<Bullet> bulletTemplate;

  Stage stage = Stage::Flying;
  float stageTimer = 0;
  int hpCounter = 0;
  /// It is landing or taking off.
  bool changeStateInProgress = false;
  bool attackWithBulletInProgress = false;
  bool launched = false;
  bool playedDead = false;
  Ref<Pool> bulletsPool;

 private:
  void OnGeneratedDelegate() override;
  void OnStageUpdate();
  bool IsBusy() const { return dead || changeStateInProgress || attackWithBulletInProgress; }
  void Halt();
  void ChangeAnimationsToWalk();
  void ChangeAnimationsToFly();

  Sequence LaunchSequence();
  Sequence StartFlyEndSequence(bool tired);
  Sequence StartFlySequence();
  Sequence AttackWithBulletSequence();
  void StartBulletInDirection(Vec2 ringPoint, float distance);
  void BulletTargetAchieved(const Bullet& bullet, const GameplayTarget& hit);
};

}  // namespace grubbin
