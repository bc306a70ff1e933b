#pragma once

#include "hero/poop.h"

namespace grubbin {

/// The dog. He digs himself out of the ground, helps for a while and digs himself in again.
class Poop_Rufus : public Poop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, FollowingPlayer_Enter, FollowingPlayer_Update, MoveToAttack_Enter,
                      Attacking_Update, Dead_Enter);

  Sequence Summoned_Enter();
  Sequence SummonedDisappear_Enter();
  void Attacking_Enter();

 private:
  void LeaveHole() const;
};

}  // namespace grubbin
