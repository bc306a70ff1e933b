#pragma once

#include <vector>

#include "enemies/enemy.h"

namespace grubbin {

/// Hatches when the hero or a poop comes near and in sight. One that is smashed in time dies like any enemy.
class TileObject_EnemyEgg : public Enemy {
 public:
  enum class PhaseOfHatching { Waiting = 1, Hatching, NotActive };

  GRUBBIN_BIND_STATES(State, Summon_Enter, Frozen_Enter);

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;

  void ChamberPatrolIdle_Update() override;

  bool CanSeeThisPoint(Vec2 point) const;
  /// Hops to a free tile nearby, if there is one.
  void DropEgg() { Start(DropSequence()); }

  float hatchingDistance = 5;
  float hatchingTime = 3;
  std::vector<Ref<Enemy>> enemiesToHatch;
  Ref<SpriteRenderer> mainSpriteRenderer;
  Ref<SpriteRenderer> demagedSpriteRenderer;
  Ref<SpriteRenderer> biggerMainSpriteRenderer;

  /// Once for each hatchling.
  Event<Ref<Enemy>> onEggHatch;
  PhaseOfHatching phaseOfHatching = PhaseOfHatching::Waiting;

 private:
  void OnGeneratedDelegate();
  void ShowLook(Ref<SpriteRenderer> look);
  Sequence HatchingSequence();
  void OnHatch();
  Sequence DropSequence();
};

}  // namespace grubbin
