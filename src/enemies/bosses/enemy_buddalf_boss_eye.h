#pragma once

#include <vector>

#include "enemies/bosses/boss_part.h"

namespace grubbin {

class Bullet;
class Pool;

/// The second part. It stalks the hero, weeps rings of bullets after a long stare, and now and then vanishes to come
/// back on his far side.
class Enemy_BuddalfBossEye : public BossPart {
 public:
  GRUBBIN_BIND_STATES(State, GRUBBIN_FIGHTER_HANDLERS, Summon_Enter, Cooldown_Enter, Cooldown_Update);

  Enemy_BuddalfBossEye();

  void Describe(Fields& fields) override;
  void OnThisEnemyAwake() override;
  Sequence TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool silentMode, std::string meta) override;

  void Attack_Enter() override;
  void Attack_Update() override;
  Sequence Disappear_Enter() override;

  float attackCooldownTimeInSeconds = 1.5f;
  Ref<Bullet> bulletTemplate;
  float timeForTeleport = 6;

  Ref<Pool> bulletsPool;
  float timerTeleport = 0;
  /// Every other ring is turned by half a gap.
  int shootCount = 0;
  std::vector<Ref<Bullet>> allBullets;
  bool shootInProgress = false;
  float attackCooldownTimer = 0;

 private:
  Sequence RiseSequence() override;
  Sequence BeginFightSequence() override;
  void StopFighting() override;

  void OnUpdateGenericDelegate();
  Sequence StartDisappearSequence();
  Sequence ShotSequence();
  void Shoot();
  void DestroyAllBullets();
  /// Its own position when there is no room around the hero.
  Vec2 FindReturnPosition() const;
};

}  // namespace grubbin
