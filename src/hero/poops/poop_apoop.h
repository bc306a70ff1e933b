#pragma once

#include "hero/poops/plain_poop.h"

namespace grubbin {

/// The basic poop. With the right upgrades it leaves nuggets and its ingredients behind.
class Poop_APoop : public PlainPoop {
 public:
  GRUBBIN_BIND_STATES(State, Comes_Enter, FollowingPlayer_Enter, FollowingPlayer_Update, MoveToAttack_Enter,
                      Attacking_Enter, Attacking_Update, CooldownAfterAttacking_Enter, CooldownAfterAttacking_Update,
                      Scared_Enter, Scared_Update, Dead_Enter);

  void OnPoopPostDead(Ref<Poop> fromPoop) override;

 private:
  void Strike() override;
  void LeaveNuggets(Vec2 position) const;
  void DropIngredientsWithLuck(Ref<Poop> fromPoop) const;
};

}  // namespace grubbin
