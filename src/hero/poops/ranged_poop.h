#pragma once

#include "hero/poop.h"

namespace grubbin {

class Bullet;
class Pool;

/// A poop that attacks from afar. It counts as attacking for as long as it has a target, so it can be called back
/// during its pauses too.
class RangedPoop : public Poop {
 public:
  void OnLoaded(std::string_view contentPath) override;
  bool IsPoopAttacking() const override;

 protected:
  float ApproachRange() const override;
  void CreateBulletsPool(Ref<Bullet> bulletTemplate);
  float ReachTo(const GameplayTarget& target) const;
  /// At its target, `angleOffset` degrees off the straight line.
  Ref<Bullet> Shoot(float angleOffset = 0);
  /// After the damage is dealt.
  virtual void OnHit([[maybe_unused]] TileObject& victim) {}

 private:
  void OnBulletHit(const GameplayTarget& hit);

  Ref<Pool> bulletsPool_;
};

}  // namespace grubbin
