#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "world/state_machine_tile_object.h"

namespace grubbin {

/// A companion. It follows the hero in formation, and walks up to and attacks whatever it is sent at. The kinds pick
/// which of the handlers below they take over, and add their own way of striking.
class Poop : public StateMachineTileObject {
 public:
  GRUBBIN_STATES(State, NotActive, Stunned, Comes, Summoned, SummonedDisappear, FollowingPlayer, MoveToAttack,
                 Attacking, CooldownAfterAttacking, Scared, Dead);

  static constexpr float kNotAttacking = -1;

  void Describe(Fields& fields) override;
  void OnAwakeAndRegisterDelegates() override { OnPoopAwake(); }

  /// It is brought back with its chamber, and so skips its entrance.
  void SetGenerateChamber() { generateChamber = true; }

  // The names of the kind's upgrades, or "". They can be asked of a template.

  virtual std::string_view GetUpgradeMaxNumberId() const { return ""; }
  virtual std::string_view GetUpgradeExtraSpeedId() const { return ""; }
  virtual std::string_view GetUpgradeExtraHPId() const { return ""; }
  virtual std::string_view GetUpgradeExtraAttackId() const { return ""; }
  virtual std::string_view GetUpgradeLuckyDropId() const { return ""; }
  virtual std::string_view GetUpgradeToPoopId() const { return ""; }
  virtual std::string_view GetUpgradeNuggetsId() const { return ""; }
  /// How many of its kind the hero may have. A kind without such an upgrade may fill the whole formation.
  int GetMaxNumber() const;

  // Orders. A refused one changes nothing.

  /// Whether it is free for an order and `target`, if there is one, would accept it.
  bool CanAttack(Ref<TileObject> target = {});
  bool AttackEnemy(Ref<Enemy> enemy);
  bool AttackTileObject(Ref<TileObject> tileObject);
  void CancelAttack(bool showMarker, bool withCooldown);
  /// Only a poop that follows the hero walks to its slot.
  void SetTargetPointTransform(Ref<Node> slot, State changeStateTo);
  void SetScared(Ref<Enemy> byEnemy);
  /// At most one of all the poops answers in a second.
  void PlayCommandSound();

  virtual bool IsPoopAttacking() const;
  /// When its present approach began, or `kNotAttacking`.
  float GetAttackTimestamp() const;
  GameplayTarget& GetPoopGameplayTarget() { return enemyTarget; }
  /// Whether its target is in reach; `toThePoint` leaves its own size out.
  bool IsAttackPossible(const GameplayTarget& gameplayTarget, bool toThePoint) const;
  /// Every strike calls it: a target that has got away is chased again after a pause.
  void OnAttackEvent();

  // Health

  int GetStartHP() override;
  /// Nothing hurts it while the aura lasts.
  void HealPoop(int addValue);
  bool CanBeAttacked() const { return !dead && isVisible; }
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;
  Sequence PlayDeadSequence(Ref<TileObject> perpetrator, DeathOptions options) override;
  void PlayEatenDeadSequence() { Kill(); }
  /// May run on a template, for `fromPoop`.
  virtual void OnPoopPostDead([[maybe_unused]] Ref<Poop> fromPoop) {}
  virtual void OnHurt([[maybe_unused]] Ref<TileObject> perpetrator) {}

  bool IsInRangeOfPlayer() override { return false; }
  float GetTileObjectSpeed() override;

  // State handlers

  Sequence Comes_Enter();
  Sequence Summoned_Enter();
  Sequence SummonedDisappear_Enter();
  void FollowingPlayer_Enter();
  void FollowingPlayer_Update();
  void MoveToAttack_Enter();
  virtual void OnArriveAction(bool done);
  void Attacking_Enter();
  void Attacking_Update();
  void CooldownAfterAttacking_Enter();
  void CooldownAfterAttacking_Update();
  void Scared_Enter();
  void Scared_Update();
  Sequence Dead_Enter();

  // Authored

  float moveSpeed = 1;
  int attackMinusHP = 100;
  float attackInterval = 0.2f;
  bool canAttackFlying = false;
  /// Above 0 it attacks from this far away.
  float shootingDistance = 0;
  Sprite poopIcon;
  Sprite poopbookIllustration;
  Sprite poopButtonImage;
  Color bloodColor;
  /// A kind that is its own base names itself, so tell kinds apart by `elementId` or by class.
  Ref<Poop> basePoop;
  Ref<Poop> afterUpgradePoop;
  bool poopSummonedAndNotInFormation = false;
  int sortPriority = 1;
  std::string deathAnimationName = "hurt";
  std::string deathParticlesName = "Particles/ParticlePoopghost";
  Color deathParticlesColor{0.95f, 0.8f, 0.02f, 1};

  // In play

  GameplayTarget enemyTarget;
  bool generateChamber = false;
  bool healInProgress = false;
  Ref<Enemy> scaredByEnemy;

 protected:
  void OnPoopAwake();
  /// How much sooner than a touch its approach may end.
  virtual float ApproachRange() const { return shootingDistance; }
  /// Lunges at the target again and again, with one `Strike` each time.
  void StartLunges();
  /// Pushes at an effort blocker, stands on a button, and lunges at anything else.
  void StartWorkOrLunges();
  virtual void Strike();
  /// The blow lands even on a target that has got out of reach.
  void StrikeFor(int minusHp);
  /// For what ends late, when the poop may have died meanwhile.
  void ChangeStateIfAlive(State state);
  void LoopAnimation(std::string_view name);

 private:
  void OnGeneratedDelegate();
  void GoForTarget(TileObject& target);
  void GiveUpTarget();
  void Idle();
  void RandomIdleTimer();
  bool Shows(std::string_view animation) const;
  void LoopAnimationFromSetupPose(std::string_view name);
  Sequence PlayOnce(std::string name, int track = 0);
  void LeaveTheHero();
  Sequence HealSequence();

  float attackTimestamp_ = kNotAttacking;
  float restingFor_ = 0;
  float idleTimer_ = 0;
  float happyTimer_ = 0;
  bool happyInProgress_ = false;
  float cooldownAfterAttacking_ = 0;
};

}  // namespace grubbin
