#pragma once

#include <string_view>

#include "enemies/patrolling_enemy.h"

namespace grubbin {

class Enemy_BuddalfBossHead;

/// How one of the last boss's parts enters and leaves.
struct PartScript {
  std::string_view conversation;
  std::string_view deathToken;
  float deathShakeTime = 2.5f;
  float pauseAfterDrop = 2.5f;
  /// The head's cut-scene that follows its death.
  Sequence (Enemy_BuddalfBossHead::*transition)();
};

/// One of the three parts with which the last boss fights. Each rises, has its say, fights, and dies in a cut-scene
/// that hands over to the head.
class BossPart : public PatrollingEnemy {
 public:
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  Sequence DeadGutsDropping(Vec2 pos) override;
  Sequence Summon_Enter() override;

  /// The head sets it.
  Ref<Enemy_BuddalfBossHead> bossdalfHead;

 protected:
  BossPart(PartScript script, PatrolHabits habits) : PatrollingEnemy(habits), script_(script) {}

  virtual Sequence RiseSequence() = 0;
  /// After its speech.
  virtual Sequence BeginFightSequence() = 0;
  /// At the last blow.
  virtual void StopFighting() {}
  /// After the throes.
  virtual Sequence CollapseSequence();

  /// The head shows a part only when its light has grown.
  Sequence RiseWhenShownSequence();
  void CallOffPoops(bool withCooldown);

 private:
  Sequence ThroesSequence();

  PartScript script_;
};

}  // namespace grubbin
