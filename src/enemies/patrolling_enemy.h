#pragma once

#include <string_view>

#include "enemies/enemy.h"

namespace grubbin {

/// What tells the patrolling kinds apart in the code; their numbers are in their templates.
struct PatrolHabits {
  enum class PointChoice {
    /// With these two it stays idle when the point turns out to be too near.
    OnIdleEntry,
    WhenIdleEnds,
    OnWalkEntry
  };
  /// In which states `distanceToSeeWhenAttacking` holds.
  enum class KeenSight { Never, InChase, InChaseAndAttack };

  Vec2 idleTime{1, 3};
  PointChoice pointChoice = PointChoice::WhenIdleEnds;
  bool waitsWhileOffScreen = false;
  KeenSight keenSight = KeenSight::InChaseAndAttack;
  /// Its speed is multiplied by `walkSpeedWhenAttacing` in a chase, and otherwise by `walkSpeed` once more.
  bool hasOwnPace = true;
  /// Its pace flickers by up to `speedInterval`.
  bool isJittery = false;
  std::string_view patrolAnimation = "walk";
  std::string_view prePrepareAnimation{};
  std::string_view prepareAnimation = "prepare";
};

/// The pattern that most kinds follow: idle near home, wander to a random point, and strike in a cycle once near.
class PatrollingEnemy : public Enemy {
 public:
  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override { onGenerated.Add(this, &PatrollingEnemy::OnGeneratedDelegate); }
  float GetTileObjectSpeed() override;
  float GetDistanceToSee() override;

  void ChamberPatrolIdle_Enter() override;
  void ChamberPatrolIdle_Update() override;
  void ChamberPatrolWalk_Enter() override;
  void ChamberPatrolWalk_Update() override;
  void Attack_Enter() override;

  float walkSpeedWhenAttacing = 1.2f;
  float speedInterval = 0.1f;
  float distanceToSeeWhenAttacking = 5;
  float maxDistanceFromStartPosition = 8;

  float idleTimer = 0;
  Vec2 patrolPosition{0};

 protected:
  using PointChoice = PatrolHabits::PointChoice;
  using KeenSight = PatrolHabits::KeenSight;

  explicit PatrollingEnemy(PatrolHabits habits) : habits_(habits) {}

  virtual void OnGeneratedDelegate() { IdleOrReplayDeath(); }
  virtual float GetChaseSpeed() const { return walkSpeedWhenAttacing; }
  virtual void OnIdleTimeOver();
  virtual void OnPatrolPointReached() { ChangeState(State::ChamberPatrolIdle); }
  void ChoosePatrolPoint() { patrolPosition = GetChamberPatrolPosition(maxDistanceFromStartPosition); }

 private:
  PatrolHabits habits_;
};

}  // namespace grubbin
