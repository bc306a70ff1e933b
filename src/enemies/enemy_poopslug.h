#pragma once

#include "enemies/spitting_enemy.h"

namespace grubbin {

/// A spitter that slows whatever it touches. A little after a hit it withdraws into its shell, and stays there until
/// it has been left alone.
class Enemy_Poopslug : public SpittingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS);

  Enemy_Poopslug();

  void Describe(Fields& fields) override;
  bool CanHurtTileObject(Ref<TileObject> target) override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  void AttackEvent(GameplayTarget& target) override;

  void Attack_Enter() override;
  void Attack_Update() override;
  Sequence Hidden_Enter() override;

  /// How long nobody may be near before it comes out.
  float hideMininumTime = 4;
  /// The seconds from a hit to its hiding.
  float poopsAttackingToHide = 3;
  float distanceToSeeWhenHidden = 4;
  float multiplnyHurtWhenHidden = 0.1f;
  bool slowOnTouch = true;
  /// It spits at the hero and his whole squad at once.
  bool special = false;

  bool hideInProgress = false;

 private:
  void BulletTargetAchieved(const GameplayTarget& hit) override;
  Sequence HideSequence();
  bool IsAnybodyNear();
  std::string_view HurtSound() const;
};

}  // namespace grubbin
