#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

class Bullet;
class Pool;

/// The giant spider at the key gate. It shoots a stream of webs, leaps out of a patch of poison clouds, drops on the
/// spot where the hero stood, and gives chase. The last boss's tongue keeps two weaker ones.
class Enemy_ButtcrawlerBoss : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, ChamberPatrolIdle_Enter, ChamberPatrolIdle_Update, ChamberPatrolWalk_Enter,
                      ChamberPatrolWalk_Update, Frozen_Enter, AwareOfTarget_Enter, Dead_Enter);

  Enemy_ButtcrawlerBoss() : PatrollingEnemy({}) {}

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  bool CanHurtTileObject(Ref<TileObject> target) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  Sequence Summon_Enter() override;
  void AwareOfTarget_Update() override;
  void WalkAndAttack_Enter() override;
  void WalkAndAttack_Update() override;

  float bulletTimeTotal = 3;
  float intervalBetweenBullets = 0.1f;
  float chaseTimeTotal = 5;
  /// Of the rise, and of the fall.
  float jumpTime = 1;
  /// How long it hangs over its landing spot.
  float pulseTime = 3.5f;
  Ref<Bullet> spiderWebTemplate;
  /// To anything but the hero.
  int bulletHpMinus = 100;
  bool summonedByTongues = false;
  Ref<SpriteRenderer> shadowSpriteRenderer;

  Ref<Pool> spiderWebsPool;
  /// What is left of the web phase; 0 outside it.
  float bulletTime = 0;
  float lastBullettimestamp = 0;
  float chaseTime = 0;
  bool jumpInProgress = false;
  bool jumpAboveGroundInProgress = false;
  bool playDeadInProgress = false;

 private:
  void OnGeneratedDelegate() override;
  void LookForClosestTarget() { AimAtNearest(false); }
  void StepWebPhase(float deltaTime);
  void StartBullet();
  void RemoveAllWbBullets();

  Sequence JumpAttackSequence();
  Sequence CloudsSequence();
  Sequence FlightSequence();
  Sequence GameTween(float seconds, std::function<void(float progress)> apply);
  void ShowAloft(float height, float shadowSize);
  void StandOnGround();
  void JumpAttack(float attackDistance);

  Sequence DeathCutscene(Ref<TileObject> perpetrator, DeathOptions options);
  Sequence BleedSequence();
  Sequence ShowGateSequence();

  SequenceHandle jump_;
  Vec2 shadowScale_{1};
  Vec2 bodyPosition_{0};
};

}  // namespace grubbin
