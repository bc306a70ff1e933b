#include "hero/poops/ranged_poop.h"

#include "core/pool.h"
#include "enemies/bullet.h"
#include "engine/physics/collider.h"

namespace grubbin {

void RangedPoop::OnLoaded(std::string_view contentPath) {
  Poop::OnLoaded(contentPath);
  if (shootingDistance <= 0) throw std::runtime_error("a poop that shoots needs a shootingDistance above 0");
}

bool RangedPoop::IsPoopAttacking() const { return enemyTarget.GetAnyTileObject() || Poop::IsPoopAttacking(); }

// An approach is measured from rim to rim and a shot from centre to centre. Without this allowance the poop would stop
// where its shots fall short of a large target.
float RangedPoop::ApproachRange() const {
  const Ref<TileObject> target = enemyTarget.GetAnyTileObject();
  const float targetRadius = target && target->myCollider2D ? target->myCollider2D->Bounds().Size().x / 2 : 0;
  return std::max(shootingDistance - distanceAroundMe - targetRadius - GetStopThreshold(), 0.0f);
}

void RangedPoop::CreateBulletsPool(Ref<Bullet> bulletTemplate) { bulletsPool_ = Bullet::CreatePool(bulletTemplate); }

float RangedPoop::ReachTo(const GameplayTarget& target) const {
  return distanceAroundMe + shootingDistance + target.GetDistanceAroundTarget();
}

Ref<Bullet> RangedPoop::Shoot(float angleOffset) {
  const auto onHit = [self = Ref(this)](Bullet&, GameplayTarget& hit) {
    if (self) self->OnBulletHit(hit);
  };
  const Ref<Bullet> bullet = bulletsPool_->GetElementToUse<Bullet>();
  bullet->StartBulletWith(this, enemyTarget, onHit, ReachTo(enemyTarget) + GetStopThreshold(), {}, angleOffset);
  return bullet;
}

void RangedPoop::OnBulletHit(const GameplayTarget& hit) {
  OnAttackEvent();
  if (!IsAttackPossible(hit, true)) ChangeStateIfAlive(State::CooldownAfterAttacking);
  const Ref<TileObject> victim = hit.GetAnyTileObject();
  if (!victim) return;
  victim->Hurt(attackMinusHP, this);
  OnHit(*victim);
}

}  // namespace grubbin
