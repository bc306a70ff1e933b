#pragma once

#include "enemies/patrolling_enemy.h"

namespace grubbin {

/// A heavy kind, which stops when its target is inside an ellipse around it and then hits everything there.
class SlammingEnemy : public PatrollingEnemy {
 public:
  void Describe(Fields& fields) override;
  bool TakeDecisionAboutAttack(bool onlyStates) override;
  void AttackEvent(GameplayTarget& target) override;
  bool CanHurtTileObject(Ref<TileObject> target) override;

  /// The ellipse's horizontal half-axis.
  float attackDistance = 2;

 protected:
  /// Those of the Buttorc and the Eggmaster.
  static constexpr PatrolHabits kBruteHabits{
      .idleTime{1.5f, 1.5f}, .hasOwnPace = false, .prePrepareAnimation = "prepare", .prepareAnimation = "prepare_loop"};

  using PatrollingEnemy::PatrollingEnemy;
};

}  // namespace grubbin
