#pragma once

#include <vector>

#include "enemies/slamming_enemy.h"

namespace grubbin {

/// Lays an egg after each bout of slams, up to a limit of eggs and young, and walks home to guard them.
class Enemy_Eggmaster : public SlammingEnemy {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, KillCelebrating_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_Eggmaster() : SlammingEnemy(kBruteHabits) {}

  void Describe(Fields& fields) override;
  bool EnemyTypeThatCanBeHurtedByMe(Ref<Enemy> other) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  Sequence DeadGutsDropping(Vec2 pos) override;

  Sequence Summon_Enter() override;
  void AwareOfTarget_Enter() override;
  void Attack_Enter() override;
  void Attack_Update() override;

  int eggsLimit = 3;
  /// They glow while it lives.
  std::vector<Ref<Node>> eyeObjects;

  /// The running attack is to be followed by an egg.
  bool eggPhase = false;
  std::vector<Ref<Enemy>> myEggs;
  std::vector<Ref<Enemy>> myButtlings;

 private:
  void OnGeneratedDelegate() override;
  void OnEggHatchDelegate(Ref<Enemy> withEnemy) { myButtlings.push_back(withEnemy); }
  void SetEyesActive(bool active);
  bool MayLay();
  void LayEgg();
  Sequence EggEscapeSequence();

  SequenceHandle eggEscapeSequence_;
};

}  // namespace grubbin
