/*
 * Judges how dangerous the hero's surroundings are and picks the direction to walk in. The
 * constructor turns traps, clouds, falling wax, bullets and alert enemies into round zones, some
 * of them moving. At measures the danger at a place and moment, Along adds it up over a walk, and
 * SafestWay and CanStandFor decide by that sum. The zones are not updated afterwards, so each
 * judgement holds only for the moment of construction.
 */
#include "playthrough/player/dangers.h"

#include "chamber_objects/hazards/thorns.h"
#include "chamber_objects/hazards/tile_object_butttrap.h"
#include "chamber_objects/tile_object_boss_ear_bullet.h"
#include "chamber_objects/tile_object_poison_cloud.h"
#include "chamber_objects/tile_object_trap_spikes.h"
#include "enemies/bosses/enemy_boss_cyclop.h"
#include "enemies/bosses/enemy_buddalf_boss_ear.h"
#include "enemies/bullet.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "engine/physics/body.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "playthrough/player/survey.h"
#include "story/characters/character_cow.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kSight = 12;
constexpr float kForesight = 0.9f;
constexpr float kTimeStep = 0.1f;
constexpr int kDirections = 16;
/// The hero's units a second at a speed of 1.
constexpr float kPace = 4.2f;
constexpr float kBodyRadius = 0.45f;
/// What a step in the wished direction is worth, against a second in the middle of a zone of weight 1.
constexpr float kWorthOfProgress = 0.08f;

// How far to keep from things.
constexpr float kFromTrap = 1.1f;
constexpr float kFromCloud = 1.7f;
constexpr float kFromBullet = 1.1f;
constexpr float kFromBlow = 2.2f;
constexpr float kFromFallingWax = 2.8f;
constexpr float kFromSpinningEar = 5;
constexpr float kFromFallingSpider = 6.2f;

}  // namespace

bool IsTrap(Ref<TileObject> object) {
  return !object->IsDead() &&
         (object.As<TileObject_Thorns>() || object.As<TileObject_TrapSpikes>() || object.As<TileObject_Butttrap>());
}

// A boss counts even while canSendPoopsOnMe is off, since he can still hurt the hero then.
bool IsHostile(Ref<Enemy> enemy) {
  return !enemy->IsDead() && enemy->GetClickCollider() && !enemy.As<Character_Cow>() &&
         (enemy->canSendPoopsOnMe || IsBoss(enemy));
}

bool IsBoss(Ref<Enemy> enemy) {
  const auto spider = enemy.As<Enemy_ButtcrawlerBoss>();
  // A spider summoned by the tongues is an ordinary enemy, although it shares the boss's class.
  return spider ? !spider->summonedByTongues : enemy.As<BossPart>() || enemy.As<Enemy_BossCyclop>();
}

Ref<Enemy> FightingBoss() {
  for (const Ref<Enemy>& enemy : World::Instance()->enemiesOnTheMap) {
    const auto cyclop = enemy.As<Enemy_BossCyclop>();
    // The cyclop is on the map before his fight, so he counts only once launched. Other bosses
    // count while they live.
    if (IsBoss(enemy) && !enemy->IsDead() && (!cyclop || cyclop->launched)) return enemy;
  }
  return {};
}

Dangers::Dangers()
    : hero_(Player::Instance()->GetPosition()), pace_(kPace * PlayerUserInterface::Instance()->GetSpeed()) {
  for (const Ref<TileObject>& object : World::Instance()->tileObjectsOnTheMap) {
    const Vec2 place = object->GetPosition();
    if (Distance(place, hero_) > kSight) continue;
    if (object->myEnemy) AddEnemy(object->myEnemy);
    if (IsTrap(object)) zones_.push_back({place, kFromTrap, 0.5f});
    if (object.As<TileObject_PoisonCloud>()) zones_.push_back({place, kFromCloud, 0.7f});
    if (const auto wax = object.As<TileObject_BossEarBullet>();
        wax && wax->GetState() == TileObject_BossEarBullet::State::Fall) {
      zones_.push_back({place, kFromFallingWax, 2});
    }
  }
  for (const Ref<Bullet>& bullet : *Bullet::bulletsActive) {
    if (!bullet || !bullet->canHitPlayer) continue;
    // Carries the bullet's velocity, so that the zone runs ahead along its path as the forecast
    // moves on in time.
    zones_.push_back({bullet->GetPosition(), kFromBullet, 4, bullet->direction * bullet->speed});
  }
}

void Dangers::AddEnemy(Ref<Enemy> enemy) {
  using enum Enemy::State;
  // Enemies in any other state add no zone, so he may walk close by them.
  if (!IsHostile(enemy) || !enemy->IsIn(AwareOfTarget, WalkAndAttack, Attack, Cooldown)) return;
  Zone zone{enemy->GetPosition(), enemy->distanceAroundMe + kFromBlow};
  if (enemy->myBody) zone.velocity = enemy->myBody->Velocity();
  if (const auto brute = enemy.As<SlammingEnemy>()) zone.radius = brute->attackDistance + kFromBlow;
  if (enemy.As<Enemy_BuddalfBossEar>() && !enemy->canSendPoopsOnMe) zone.radius = kFromSpinningEar;
  if (const auto spider = enemy.As<Enemy_ButtcrawlerBoss>(); spider && spider->jumpInProgress) {
    // Replaces the whole zone, including the velocity read above: during a jump the landing blow
    // matters more than the body.
    zone = {zone.centre, kFromFallingSpider, 2};
  }
  zones_.push_back(zone);
}

float Dangers::At(Vec2 place, float seconds) const {
  float sum = 0;
  for (const Zone& zone : zones_) {
    // Danger falls evenly from the full weight at the centre to zero at the rim, and overlapping
    // zones add up. A trap of weight 0.5 and radius 1.1 gives 0.25 at a distance of 0.55.
    sum += zone.weight * std::max(0.0f, 1 - Distance(place, zone.centre + zone.velocity * seconds) / zone.radius);
  }
  return sum;
}

float Dangers::Along(Vec2 direction, float seconds) const {
  float sum = 0;
  Vec2 place = hero_;
  for (float time = kTimeStep; time <= seconds; time += kTimeStep) {
    const Vec2 next = place + direction * pace_ * kTimeStep;
    // Looks a body's radius ahead of the step. A blocked walker stays where he is and keeps
    // gathering danger, so running against a wall is no escape.
    if (IsOpenFloor(next + direction * kBodyRadius)) place = next;
    sum += At(place, time) * kTimeStep;
  }
  return sum;
}

Vec2 Dangers::SafestWay(Vec2 wish) const {
  wish = Normalized(wish);
  // With no danger ahead the wish is kept as it is, and the sixteen directions need not be tried.
  if (Along(wish, kForesight) == 0) return wish;
  const auto cost = [&](Vec2 direction) {
    // A walled direction is rated like walking straight away from the wish. With equal danger, the
    // wished way costs 0.08 less than standing still, and a walled one 0.08 more.
    const bool walled = !IsOpenFloor(hero_ + direction * (2 * kBodyRadius));
    return Along(direction, kForesight) - kWorthOfProgress * (walled ? -1 : Dot(direction, wish));
  };
  // The wish and standing still come first because min keeps the earliest of equal costs.
  std::vector<Vec2> choices{wish, Vec2(0)};
  for (int i = 0; i < kDirections; ++i) choices.push_back(DirectionOf(kTwoPi * static_cast<float>(i) / kDirections));
  return std::ranges::min(choices, {}, cost);
}

bool Dangers::CanStandFor(float seconds) const {
  constexpr float kGraze = 0.2f;
  // The limit grows with the time, so it bounds the average danger: standing for 2 seconds allows
  // a sum of 0.4.
  return Along(Vec2(0), seconds) <= kGraze * seconds;
}

}  // namespace grubbin
