/*
 * Gives the slug a shell to hide in and spit that slows. A hurt starts HideSequence, which after a
 * delay enters Hidden; there hurts are scaled by multiplnyHurtWhenHidden until nobody has been
 * near for hideMininumTime, and the slug returns to ChamberPatrolIdle. hideInProgress keeps
 * further hurts from starting a second delay.
 */
#include "enemies/enemy_poopslug.h"

#include "core/area_query.h"
#include "engine/resources/fields.h"
#include "hero/player.h"

namespace grubbin {
namespace {

constexpr float kEventDelay = 0.25f;
constexpr float kFightingSight = 1000;
constexpr int kFramesPerLook = 3;
constexpr std::string_view kSlowEffect = "slow";

}  // namespace

Enemy_Poopslug::Enemy_Poopslug() : SpittingEnemy({.hasOwnPace = false}, kEventDelay) {
  distanceToSeeWhenAttacking = kFightingSight;
}

void Enemy_Poopslug::Describe(Fields& fields) {
  SpittingEnemy::Describe(fields);
  fields("hideMininumTime", hideMininumTime);
  fields("poopsAttackingToHide", poopsAttackingToHide);
  fields("distanceToSeeWhenHidden", distanceToSeeWhenHidden);
  fields("multiplnyHurtWhenHidden", multiplnyHurtWhenHidden);
  fields("slowOnTouch", slowOnTouch);
  fields("special", special);
}

bool Enemy_Poopslug::CanHurtTileObject(Ref<TileObject> target) {
  return !target.As<Enemy_Poopslug>() && Enemy::CanHurtTileObject(target);
}

void Enemy_Poopslug::Attack_Enter() {
  SpittingEnemy::Attack_Enter();
  if (const std::optional<Vec2> target = FindTargetPosition()) SetFlipX(target->x - GetPosition().x);
}

void Enemy_Poopslug::Attack_Update() {
  if (dead) {
    ChangeState(State::Dead);
  } else {
    SpittingEnemy::Attack_Update();
  }
}

void Enemy_Poopslug::AttackEvent(GameplayTarget& target) {
  // An ordinary slug spits at the given target; a special one ignores it and makes one attack on
  // the hero and one on each of his poops.
  if (!special) {
    SpittingEnemy::AttackEvent(target);
    return;
  }
  GameplayTarget each;
  each.SetPlayer();
  SpittingEnemy::AttackEvent(each);
  for (const Ref<Poop>& poop : Player::Instance()->myPoops) {
    each.SetPoop(poop);
    SpittingEnemy::AttackEvent(each);
  }
}

void Enemy_Poopslug::BulletTargetAchieved(const GameplayTarget& hit) {
  HurtTarget(hit);
  AddEffectTo(hit, kSlowEffect);
}

Sequence Enemy_Poopslug::TileObjectHurtedBy(int minusHp, Ref<TileObject> perpetrator, bool, std::string meta) {
  // Stands before the test of dead, so touching a corpse slows the attacker as well.
  if (slowOnTouch && perpetrator && perpetrator->myPoop) {
    GameplayTarget attacker;
    attacker.SetPoop(perpetrator->myPoop);
    AddEffectTo(attacker, kSlowEffect);
  }
  if (dead) co_return;
  if (IsIn(State::Hidden)) {
    thrillOnHit = true;
    // The product loses its fraction: with a factor of 0.5, 25 becomes 12 and 1 becomes 0.
    minusHp = static_cast<int>(static_cast<float>(minusHp) * multiplnyHurtWhenHidden);
  } else if (!hideInProgress) {
    Start(HideSequence());
  }
  // Passes true for silentMode, since the sound is chosen below when the outcome is known.
  co_await Enemy::TileObjectHurtedBy(minusHp, perpetrator, true, std::move(meta));
  PlaySound(HurtSound());
  thrillOnHit = false;
}

std::string_view Enemy_Poopslug::HurtSound() const {
  if (IsIn(State::Hidden)) return "hit_shield";
  if (dead) return "death";
  return IsIn(State::Frozen) ? "icehit" : "hurt";
}

Sequence Enemy_Poopslug::HideSequence() {
  hideInProgress = true;
  // Serves as a delay in seconds; hurts during it still count in full.
  co_await Seconds(poopsAttackingToHide);
  if (!dead && !IsIn(State::Frozen)) ChangeState(State::Hidden);
  hideInProgress = false;
}

Sequence Enemy_Poopslug::Hidden_Enter() {
  StopMove();
  co_await PlayThrough("hide_start");
  PlayLooped("hide_loop");
  float timeAlone = 0;
  // Counts time without company: with a minimum of 2 s and a visitor seen at 1.5 s, it begins
  // again at 0. The look is taken on frames 0, 3, 6 and so on.
  for (int frame = 0; timeAlone <= hideMininumTime; ++frame) {
    co_await NextFrame();
    if (dead) co_return;
    timeAlone += GameDeltaTime();
    if (frame % kFramesPerLook == 0 && IsAnybodyNear()) timeAlone = 0;
  }
  co_await PlayThrough("hide_end");
  ChangeState(State::ChamberPatrolIdle);
}

bool Enemy_Poopslug::IsAnybodyNear() {
  return Globals::IsStandAround(this, GetPosition(), distanceToSeeWhenHidden,
                                {.lookForPlayer = true,
                                 .lookForMyPoops = true,
                                 .lookForSummonedPoops = true,
                                 .optimization = Globals::OptimizationType::InstancesNotNeeded})
      .IsAnyStand();
}

}  // namespace grubbin
