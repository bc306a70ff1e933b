/*
 * Fires a ring of pooled spikes in answer to a hurt, limited by spikesCooldown_, and once more
 * after the base death sequence, where the cooldown is not asked. Both ways go through
 * ShootSpikes, whose hits come back to OnSpikeHit as damage.
 */
#include "hero/poops/poop_spikey.h"

#include "core/pool.h"
#include "enemies/bullet.h"
#include "engine/resources/fields.h"
#include "hero/upgrades.h"

namespace grubbin {
namespace {

constexpr int kSpikes = 4;
constexpr float kSpikeRange = 3;
constexpr float kTimeBetweenVolleys = 3;

}  // namespace

void Poop_Spikey::Describe(Fields& fields) {
  PlainPoop::Describe(fields);
  fields("hpMinusSpikes", hpMinusSpikes);
  fields("spikesTemplate", spikesTemplate);
}

void Poop_Spikey::OnAwakeAndRegisterDelegates() {
  OnPoopAwake();
  onUpdateGeneric.Add(this, [this] { spikesCooldown_ -= GameDeltaTime(); });
  spikesPool_ = Bullet::CreatePool(spikesTemplate);
}

void Poop_Spikey::OnHurt(Ref<TileObject>) {
  if (spikesCooldown_ < 0) ShootSpikes();
}

Sequence Poop_Spikey::Dead_Enter() {
  co_await Poop::Dead_Enter();
  ShootSpikes();
}

void Poop_Spikey::ShootSpikes() {
  const auto onHit = [self = Ref(this)](Bullet&, GameplayTarget& hit) {
    // A spike may land after its shooter has gone, so the reference is tested before it is used.
    if (self) self->OnSpikeHit(hit);
  };
  for (int i = 0; i < kSpikes; ++i) {
    // Spikes stand 90 degrees apart, and every second volley is turned by half a step: spike 1
    // goes to 90 degrees in one volley and to 135 in the next.
    const Vec2 direction = DirectionOf((i + (nextVolleyDiagonal_ ? 0.5f : 0)) * kTwoPi / kSpikes);
    spikesPool_->GetElementToUse<Bullet>()->StartBulletWith(this, GetTrueColliderPosition(), direction, onHit,
                                                            kSpikeRange);
  }
  nextVolleyDiagonal_ = !nextVolleyDiagonal_;
  spikesCooldown_ = kTimeBetweenVolleys;
}

void Poop_Spikey::OnSpikeHit(const GameplayTarget& hit) {
  if (const Ref<TileObject> victim = hit.GetAnyTileObject()) {
    victim->Hurt(hpMinusSpikes + WholeUpgradeValue(GetUpgradeToPoopId()), this);
  }
}

}  // namespace grubbin
