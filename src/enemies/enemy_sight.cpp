/*
 * Decides whom an enemy notices, whether it may strike and where its target stands.
 * TakeDecisionAboutSee looks for the nearest visible target and writes it into enemyTarget; the
 * attack check and the position helpers read that same field, so a look can change what they
 * answer. The Force methods set a target without looking and go to AwareOfTarget, the state that
 * NoticeTarget enters after a successful look.
 */
#include "enemies/enemy.h"
#include "engine/physics/physics.h"
#include "hero/player.h"
#include "world/layers.h"

namespace grubbin {

// Gives the distance, not just a yes, so that the caller can compare candidates. A target exactly
// at GetDistanceToSee() is already out of sight.
std::optional<float> Enemy::CanSeeAt(const Collider& target) {
  const Vec2 way = target.GetNode().Position() - GetPosition();
  const float distance = Length(way);
  if (distance >= GetDistanceToSee()) return std::nullopt;
  if (!seeThroughWalls && LookForObstacles(GetPosition(), Normalized(way), distance, false, true)) return std::nullopt;
  return distance;
}

bool Enemy::TakeDecisionAboutSee() {
  const Ref<Player> hero = Player::Instance();
  // A dead target is dropped and the look fails at once, so a new one is found on the next call at
  // the earliest.
  if ((enemyTarget.IsPlayer() && hero->playerDead) || (enemyTarget.IsPoop() && enemyTarget.GetPoop()->dead)) {
    enemyTarget.Clear();
    return false;
  }
  if (blindTimer > 0) {
    blindTimer -= GameDeltaTime();
    return false;
  }

  // The hero is the first candidate, and a poop must be strictly nearer to replace him. With the
  // hero at 3 and poops at 4 and 2, best goes from 3 to 2 and the second poop is chosen.
  std::optional<float> best = hero->CanBeAttacked() ? CanSeeAt(*hero->myCollider) : std::nullopt;
  Ref<Poop> chosen;
  for (const Ref<Poop>& poop : hero->GetAllPoops()) {
    if (!poop->IsInUse() || !poop->CanBeAttacked()) continue;
    if (Distance(GetPosition(), poop->GetPosition()) >= GetDistanceToSee()) continue;
    const std::optional<float> distance = CanSeeAt(*poop->GetCircleCollider());
    if (distance && (!best || *distance < *best)) {
      best = distance;
      chosen = poop;
    }
  }

  if (chosen) {
    enemyTarget.SetPoop(chosen);
  } else if (best) {
    enemyTarget.SetPlayer();
  } else {
    // A rival enemy counts only when neither the hero nor a poop is seen, and only if it was the
    // target already.
    const Ref<Enemy> rival = enemyTarget.GetEnemy();
    return rival && !rival->dead && rival->GetCollider() && CanSeeAt(*rival->GetCollider());
  }
  return true;
}

bool Enemy::TakeDecisionAboutAttack(bool onlyStates) {
  const std::optional<Vec2> to = FindTargetPosition();
  if (onlyStates || dead || !to || enemyTarget.IsPointHelper()) return false;
  if (enemyTarget.IsPoop() && !enemyTarget.GetPoop()->CanBeAttacked()) return false;
  if (enemyTarget.IsPlayer() && !enemyTarget.GetPlayer()->CanBeAttacked()) return false;

  float range = GetShootingDistance();
  // Zero stands for a fighter without a shot, whose range is the room around both bodies plus the
  // stop threshold: 0.5, 0.4 and 0.1 would let it strike up to 1 away.
  if (range == 0) {
    range =
        distanceAroundMe + enemyTarget.GetDistanceAroundTarget(ignoreTargetDistanceWhenAttacking) + GetStopThreshold();
  }
  const Vec2 from(GetThrowStartPosition());
  if (Distance(from, *to) > range) return false;
  // Only what stands between counts. A ray as long as the reach would find the wall behind a cornered poop once the
  // strike's lunge has brought the enemy closer, and every blow would miss while the attacks went on.
  return seeThroughWalls || !Physics::Linecast(from, *to, kBlockerMask);
}

void Enemy::ForceAwareOfPoop(Ref<Poop> poop) {
  enemyTarget.SetPoop(poop);
  ChangeState(State::AwareOfTarget);
}

void Enemy::ForceAwareOfEnemy(Ref<Enemy> enemy) {
  enemyTarget.SetEnemy(enemy);
  ChangeState(State::AwareOfTarget);
}

bool Enemy::NoticeTarget() {
  const bool sees = TakeDecisionAboutSee();
  if (sees) ChangeState(State::AwareOfTarget);
  return sees;
}

// Goes by distance alone, without regard to walls or sight range. The hero is set first, so there
// is a target even when no poop is nearer.
void Enemy::AimAtNearest(bool deadPoopsToo) {
  const Ref<Player> hero = Player::Instance();
  float best = Distance(GetPosition(), hero->GetPosition());
  enemyTarget.SetPlayer();
  for (const Ref<Poop>& poop : hero->GetAllPoops()) {
    const float distance = Distance(GetPosition(), poop->GetPosition());
    if (distance >= best || (poop->dead && !deadPoopsToo)) continue;
    best = distance;
    enemyTarget.SetPoop(poop);
  }
}

std::optional<Vec2> Enemy::FindTargetPosition() const {
  const Ref<Node> target = enemyTarget.GetTargetAsSceneObject();
  return target ? std::optional(target->Position()) : std::nullopt;
}

bool Enemy::IsTargetWithin(float distance) const {
  const std::optional<Vec2> position = FindTargetPosition();
  return position && Distance(GetPosition(), *position) < distance;
}

}  // namespace grubbin
