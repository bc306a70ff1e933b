#pragma once

#include <string>

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// Paces without rest, and has a few words to say before it attacks.
class Enemy_Buttcher : public PatrollingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Buttcher()
      : PatrollingEnemy({.idleTime{1.5f, 1.5f},
                         .pointChoice = PointChoice::OnWalkEntry,
                         .keenSight = KeenSight::InChase,
                         .prepareAnimation = ""}) {}

  void Describe(Fields& fields) override;
  void AwareOfTarget_Enter() override;
  void AwareOfTarget_Update() override;
  void Attack_Enter() override;

  /// The conversation.
  std::string onAppearText;

  /// Not stored, so it talks again on every visit.
  bool talkedWithMe = false;

 private:
  void OnPatrolPointReached() override { ReenterState(State::ChamberPatrolWalk); }
  Sequence TalkWithMe();
};

}  // namespace grubbin
