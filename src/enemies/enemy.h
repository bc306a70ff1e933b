#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/state_machine_tile_object.h"
#include "world/tile_object_animations.h"

/// For `GRUBBIN_BIND_STATES`: the handlers of a kind that patrols, notices, chases, attacks, freezes and dies.
#define GRUBBIN_FIGHTER_HANDLERS                                                                                      \
  ChamberPatrolIdle_Enter, ChamberPatrolIdle_Update, ChamberPatrolWalk_Enter, ChamberPatrolWalk_Update, Frozen_Enter, \
      AwareOfTarget_Enter, AwareOfTarget_Update, WalkAndAttack_Enter, WalkAndAttack_Update, Attack_Enter,             \
      Attack_Update, Dead_Enter

namespace grubbin {

class BigParticle;
class Pool;

/// The base of every hostile creature, of the cow and of the eggs: it sees, chases and strikes, freezes, dies and may
/// be revived. A kind acts only in the states whose handlers it binds, and stands still in the others.
class Enemy : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, FirstChamberPatrolIdle, ChamberPatrolIdle, ChamberPatrolWalk, Breed, Summon, Stunned, Frozen,
                 KillCelebrating, Disappear, Hidden, AwareOfTarget, WalkAndAttack, Attack, Cooldown, Dead);
  GRUBBIN_BIND_STATES(State);

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnAwakeAndRegisterDelegates() override;
  /// The last step of creation, where a kind adds its own handlers to the events.
  virtual void OnThisEnemyAwake() {}

  StoredKeys GetSerializedDictionary(Ref<Tile> tile) override;
  void DeserializeFromDictionary(const StoredKeys& data) override;

  /// Does nothing in Dead, which only `RespawnEnemy` leaves.
  void ChangeState(State newState, bool blockTheSameState = true);
  void ReenterState(State state) { ChangeState(state, false); }
  template <class... States>
  bool IsIn(States... states) const {
    return GetState().IsOneOf(states...);
  }

  // Sight and decisions

  GameplayTarget& GetEnemyTarget() { return enemyTarget; }
  float GetDistanceToSee() override { return distanceToSee; }
  /// 0 for a kind that has to touch its target.
  virtual float GetShootingDistance() { return 0; }
  /// The distance to the collider, if it is seen.
  std::optional<float> CanSeeAt(const Collider& target);
  /// Aims at the nearest one in sight, and tells whether there is anybody.
  virtual bool TakeDecisionAboutSee();
  bool TakeDecisionAboutAttack(bool onlyStates) override;
  bool CanSendPoopOnMe(Ref<TileObject>) override { return canSendPoopsOnMe && !dead; }
  void NoBlindTimer() { blindTimer = 0; }
  void ForceAwareOfPoop(Ref<Poop> poop);
  void ForceAwareOfEnemy(Ref<Enemy> enemy);

  // Movement

  float GetTileObjectSpeed() override;
  void EnemyMove(GameplayTarget& target, std::string_view walkAnimation, float additionalDistanceAround = 0);
  /// The point replaces its target.
  void EnemyMove(Vec2 targetPos, std::string_view walkAnimation);
  /// Its own position when the drawn point is no free floor.
  Vec2 GetChamberPatrolPosition(float maxDistanceFromStartPosition, bool fromStartPosition = true);
  /// Leaves the animation running when it is on already.
  void ChangeLoopedAnimationWith(std::string_view name);
  static bool IsTileUnderPlayer(const Tile& tile);
  static bool IsDiagonalAccess(int x, int y, int offX, int offY);

  // Hurt, freeze, death and respawn

  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  void CreateBloodParticle(Ref<TileObject> fromThis);
  /// Despite its name, true for the kinds that it spares.
  virtual bool EnemyTypeThatCanBeHurtedByMe(Ref<Enemy>) { return false; }
  /// Lands one blow, if the target is still in range.
  virtual void AttackEvent(GameplayTarget& target);
  void StartFrozen() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  virtual void OnEnemyDead(bool generated);
  virtual Sequence DeadGutsDropping(Vec2 pos);
  void RespawnTileObject() override;
  /// Restores no hit points.
  void RespawnEnemy();

  // State handlers

  virtual void FirstChamberPatrolIdle_Enter() { ChangeState(State::ChamberPatrolIdle); }
  virtual void ChamberPatrolIdle_Enter();
  virtual void ChamberPatrolIdle_Update() { NoticeTarget(); }
  virtual void ChamberPatrolWalk_Enter() {}
  virtual void ChamberPatrolWalk_Update() {}
  virtual Sequence Summon_Enter();
  virtual Sequence Stunned_Enter();
  virtual Sequence Frozen_Enter();
  virtual void AwareOfTarget_Enter();
  virtual void AwareOfTarget_Update();
  virtual void WalkAndAttack_Enter();
  virtual void WalkAndAttack_Update();
  virtual void Cooldown_Enter();
  virtual void Cooldown_Update();
  virtual void Attack_Enter();
  virtual void Attack_Update();
  virtual Sequence KillCelebrating_Enter();
  virtual Sequence Disappear_Enter() { return {}; }
  virtual Sequence Hidden_Enter() { return {}; }
  /// The kinds' own death effects go in `ActOnDeath`, which a replayed death passes over.
  virtual void Dead_Enter();

  // Authored. Times are in seconds of the game clock, and probabilities in percent.

  std::string idleAnimationName = "idle";
  std::string walkAnimationName = "walk";
  std::string awareAnimationName = "aware";
  std::string attackAnimationName = "attack";
  /// For an enemy without a frozen sprite.
  std::string frozenAnimationName = "frozen";
  bool randomScaleOnGenerate = true;
  bool bossHealthBarEnabled = false;
  float walkSpeed = 0.3f;
  int attackMinusHP = 1;
  /// In half-hearts.
  int attackMinusHPForPlayer = 1;
  bool attackOnBeingHurted = true;
  float awarePrepareTime = 0.8f;
  float attackFirstInterval = 0.2f;
  float attackInterval = 1;
  float distanceToSee = 6;
  bool seeThroughWalls = false;
  int killCelebratingProbability = 0;
  Vec2 cooldownTimeRange{1.5f, 3};
  Color bloodColor = kWhite;
  bool bloodFromMeshNotCollider = false;
  bool ignoreTargetDistanceWhenAttacking = false;
  Ref<Enemy> spawnEnemyOnDead;
  int spawnEnemyOnDeadProbability = 0;
  std::string modificatorOnAttack;
  int modificatorOnAttackProbability = 0;

  // In play

  GameplayTarget enemyTarget;
  /// Its own bare point, for patrols and for the place where it last saw its target.
  Ref<Node> targetPoint;
  /// Its home.
  Vec2 generatedPosition{1, 1};
  Vec2 targetPosition{0};
  float awareTimer = 0;
  float blindTimer = 0;
  float frozenTime = 0;
  float cooldownTimer = 0;

 protected:
  /// What most kinds add to `onGenerated`.
  void IdleOrReplayDeath();
  /// What a kind's death does to the world around it, such as a blast or a cloud.
  virtual void ActOnDeath() {}

  Vec2i GetCell() const;
  /// Also removes the others from the list.
  static int CountLiving(std::vector<Ref<Enemy>>& enemies);

  /// Changes to AwareOfTarget when it sees somebody.
  bool NoticeTarget();
  /// Stops, and begins the pause in which it shows that it has noticed its target.
  void StartAwarePause();
  /// With the boss's music and bar when it has them.
  void StartFightMusic();
  /// The nearest of the hero and his poops, seen or not.
  void AimAtNearest(bool deadPoopsToo);
  /// None without a target.
  std::optional<Vec2> FindTargetPosition() const;
  bool IsTargetWithin(float distance) const;

  /// Strikes its target with `AttackEvent` for as long as it stays in range.
  void StartAttackCycle(AttackOptions options);
  void StopAttackCycle();
  bool IsAttackCycleRunning() const;

  /// Nothing for an empty target, or for this enemy itself.
  void HurtTarget(const GameplayTarget& target, int halfHearts, int minusHp);
  void HurtTarget(const GameplayTarget& target) { HurtTarget(target, attackMinusHPForPlayer, attackMinusHP); }
  static void AddEffectTo(const GameplayTarget& target, std::string_view name);
  /// The dust and the camera shake of a blow on the ground.
  void ShowGroundBlow(float radius);
  /// Both ends of the range are included.
  static std::vector<Ref<BigParticle>> EmitGuts(Vec2 pos, Vec2i countRange);
  void StartGuts();
  /// Fires a bullet of the pool with its own range, unless the target is empty.
  void ShootAt(Pool& bullets, const GameplayTarget& target, std::function<void(const GameplayTarget& hit)> onHit);
  /// On the cells at these offsets from `centre`.
  void CreateCloudsAround(Vec2i centre, std::span<const Vec2i> offsets);

  // The figure's track 0. An enemy without a figure passes these over.

  /// Gives the animation's length.
  float PlayOnce(std::string_view name);
  /// Starts the animation now; awaiting the result waits for its end on the engine's clock.
  Wait PlayThrough(std::string_view name) { return Seconds(PlayOnce(name)); }
  float PlayLooped(std::string_view name);
  float TrackLength() const;
  bool IsShowing(std::string_view name) const;
  void StopFigure(bool startPose);

 private:
  void OnCommonGeneratedDelegate();
  void OnEnemyStart();
  void CreateTargetPoint();
  void TurnOnAttacker(Ref<TileObject> perpetrator);
  void RestartFreeze();
  void ShowFrozenSprite(bool frozen);
  void SpawnEnemyOnDead();

  /// A death may be asked for again, but the spawn is rolled only once.
  bool spawnRolled_ = false;
};

}  // namespace grubbin
