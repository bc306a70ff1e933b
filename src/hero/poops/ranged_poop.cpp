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

// An approach is measured to the target's rim and a shot to its centre, so without this allowance every shot would fall
// short of a target that is wider than its own reach.
float RangedPoop::ApproachRange() const {
  const Ref<TileObject> target = enemyTarget.GetAnyTileObject();
  if (!target || !target->myCollider2D) return shootingDistance;
  const float overhang = target->myCollider2D->Bounds().Size().x / 2 - target->distanceAroundMe;
  return shootingDistance - std::clamp(overhang, 0.0f, shootingDistance);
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
