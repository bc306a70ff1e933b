#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace grubbin {

class AnimationFramework;
class GameplayTarget;
class TileObject;

/// One run of strikes. Times are on the game clock.
struct AttackOptions {
  /// Plays once before the first wait; "" for none.
  std::string animationPrePrepareName{};
  /// Loops during the waits; "" takes the idle animation.
  std::string animationPrepareLoopName{};
  std::string animationAttackName = "attack";
  std::string animationIdleName = "idle";
  /// With 0 the first strike comes at once.
  float attackFirstInterval = 0;
  /// With 0 a strike never completes.
  float attackInterval = 0;
  /// Once in each strike: deals the damage.
  std::function<void(GameplayTarget&)> attackEvent{};
  int attackCount = 1;
  /// After `attackCount` strikes it goes on for as long as the attacker's `TakeDecisionAboutAttack` says so.
  bool updateDecisionAboutAttack = false;
};

/// Plays the attacks of the tile object on its node: the wind-up, the lunge and the moment of the hit.
class TileObjectAnimations : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;

  /// Each of the three stops what was running. `target` is not copied, so it is a field of the attacker.
  void StartAttackingAnimation(GameplayTarget& target, AttackOptions options);
  void StartAttackingEffortAnimation(std::string_view animationLoopedName = "effort");
  void StartAttackingButtonAnimation(std::string_view animationIdleName = "idle");
  /// Leaves the attacker wherever its lunge has taken it.
  void StopAttackingAnimation();

  bool IsAttackingPrepareInProgress() const { return prepareInProgress; }
  bool IsAttackingAnimationInProgress() const { return attackAnimationInProgress; }

  /// The progress of a strike past which it hits.
  float attackEventLaunchOn = 0.4f;
  bool attackingAnimationWithMove = true;

  Ref<TileObject> myTileObject;
  Ref<AnimationFramework> animationFramework;
  bool prepareInProgress = false;
  bool attackAnimationInProgress = false;

 private:
  void Run(Sequence sequence);
  Sequence AttackingSequence(GameplayTarget* target, AttackOptions options);
  Sequence WaitWhileBothLive(const GameplayTarget* target, float seconds);
  Sequence PrepareSequence(const GameplayTarget* target, std::string loopName, float seconds);
  Sequence LoopSequence(std::string animationName);
  float Play(std::string_view animationName, bool loop);
  Vec2 LungeTowards(const GameplayTarget& target) const;

  SequenceHandle attackingSequence_;
  int runCount_ = 0;
};

}  // namespace grubbin
