/*
 * Finds who stands around a point and hurts what was found. IsStandAround runs a Search once, and
 * the search gathers matches from the hero, the hero's poops, nearby tiles and active bullets into
 * one shared result. Range and sight are both tested before a match is recorded. HurtOnStanding
 * later works from the hero's flag and the stored lists, so the chosen optimisation also limits
 * which poops, enemies and objects it can hurt.
 */
#include "core/area_query.h"

#include "core/globals.h"
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "engine/base/lists.h"
#include "engine/physics/physics.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop.h"
#include "world/layers.h"
#include "world/tile_object_modificators.h"
#include "world/world.h"

namespace grubbin::Globals {
namespace {

// A state left out here counts as unaware, so a query with enemiesStandsOnIdle false skips enemies
// in it.
bool IsAlerted(const Enemy& enemy) {
  using enum Enemy::State;
  const auto state = enemy.GetState();
  return state == AwareOfTarget || state == WalkAndAttack || state == Attack || state == KillCelebrating;
}

/// One run of `IsStandAround`.
class Search {
 public:
  Search(Ref<TileObject> asker, Vec2 position, float radius, const AreaQuery& query)
      : asker_(asker), position_(position), radius_(radius), query_(query) {
    result_.optimizationType = query.optimization;
  }

  // Good for one call, as the result is moved out. Without a hero both poop searches are skipped
  // too, because the hero holds those lists.
  StandOnTileStruct Run() {
    if (const Ref<Player> hero = Player::DoesInstanceExist()) {
      if (query_.lookForPlayer) LookAtHero(hero);
      if (query_.lookForMyPoops) LookAtPoops(hero->myPoops);
      if (query_.lookForSummonedPoops) LookAtPoops(hero->poopsSummoned);
    }
    if (query_.lookForEnemies || query_.lookForTileObjectsThatCanBeHurted) LookAtTiles();
    if (query_.lookForBullets) LookAtBullets();
    return std::move(result_);
  }

 private:
  void LookAtHero(Ref<Player> hero) {
    if (!IsInRange(position_, radius_, hero->GetPosition(), query_.shapeType) || !Sees(hero->GetPosition(), asker_))
      return;
    result_.isPlayerStand = true;
    if (query_.optimization != OptimizationType::InstancesNotNeeded) result_.player = hero;
  }

  void LookAtPoops(const std::vector<Ref<Poop>>& poops) {
    for (const Ref<Poop>& poop : poops) {
      if (!IsCandidate(poop) || !IsInRange(position_, radius_, poop->GetPosition(), query_.shapeType)) continue;
      if (Sees(poop->GetPosition(), asker_)) Add(poop, result_.isPoopStand, result_.poops);
    }
  }

  void LookAtTiles() {
    // The cap comes before the cast because a huge radius would not fit in an int. The extra cell
    // allows for a point away from the centre of its own cell: a radius of 2.5 tiles gives a reach
    // of 3, a square of 7 by 7 cells.
    const float cells = std::min(radius_ / World::tileSize, static_cast<float>(World::maxWorldDimension));
    const int reach = static_cast<int>(cells) + 1;
    const Vec2i centre = World::GetTiledPosition(position_);
    for (int x = -reach; x <= reach; ++x) {
      for (int y = -reach; y <= reach; ++y) {
        const Ref<Tile> tile = World::GetTileAtTiledPosition(centre.x + x, centre.y + y);
        if (!tile) continue;
        if (query_.lookForEnemies) LookAtEnemies(*tile);
        if (query_.lookForTileObjectsThatCanBeHurted) LookAtHurtable(*tile);
      }
    }
  }

  void LookAtEnemies(const Tile& tile) {
    for (const Ref<TileObject>& object : tile.tileObjects) {
      if (!IsCandidate(object) || !object->myEnemy) continue;
      if ((query_.enemiesStandsOnIdle || IsAlerted(*object->myEnemy)) && Reaches(object)) {
        Add(object->myEnemy, result_.isEnemyStand, result_.enemies);
      }
    }
  }

  void LookAtHurtable(const Tile& tile) {
    for (const Ref<TileObject>& object : tile.tileObjects) {
      // Poops and enemies have searches of their own; letting them in here could list one object
      // twice and hurt it twice.
      if (!IsCandidate(object) || object->myPoop || object->myEnemy) continue;
      const bool hurtable =
          (query_.fromPlayer && object->canSendPoopsOnMe) || (asker_ && asker_->CanHurtTileObject(object));
      if (hurtable && Reaches(object)) Add(object, result_.isTileObjectStand, result_.tileObjects);
    }
  }

  void LookAtBullets() {
    for (const Ref<Bullet>& bullet : *Bullet::bulletsActive) {
      if (!bullet || !bullet->inUse) continue;
      const Vec2 place = bullet->GetNode().Position();
      // Bullets are measured as circles whatever the query's shape: with a radius of 3 and a
      // hurtRange of 0.5, one is in range below 3.5.
      if (Distance(position_, place) < bullet->hurtRange + radius_ && Sees(place, asker_)) {
        Add(bullet, result_.isBulletStand, result_.bullets);
      }
    }
  }

  bool IsCandidate(Ref<TileObject> object) const { return object && object != asker_ && !object->dead; }

  // The hero's aim has no asker, and must not be blocked by the very thing that it aims at.
  bool Reaches(Ref<TileObject> object) const {
    // The object's own extent widens the range: with a radius of 2 and a distanceAroundMe of 0.5,
    // an object 2.4 away still counts.
    return IsInRange(position_, object->distanceAroundMe + radius_, object->GetPosition(), query_.shapeType) &&
           Sees(object->GetPosition(), query_.fromPlayer ? object : asker_);
  }

  bool Sees(Vec2 target, Ref<TileObject> transparent) const {
    // A ray is cast only if the query asks for one and there is an object to exempt from it;
    // otherwise range alone decides.
    return query_.rangeTestType != RangeTestType::TryRaycast || !transparent ||
           TestRaycast(position_, radius_, target, &transparent->GetNode());
  }

  template <class T>
  void Add(Ref<T> element, bool& flag, std::vector<Ref<T>>& list) {
    // Set before the mode is looked at, so the flag also tells of matches that the switch does not
    // store.
    flag = true;
    switch (query_.optimization) {
      case OptimizationType::InstancesNotNeeded: break;
      case OptimizationType::AllInstances: AddOnce(list, element); break;
      case OptimizationType::FirstInstanceOnly:
        if (list.empty()) list.push_back(element);
        break;
      case OptimizationType::OneClosestInstanceOnly:
      case OptimizationType::OneClosestMulCosToPlayerAngleInstanceOnly:
        // The best score is shared by all kinds that come through here, while each kind has its
        // own list. A poop at 3 followed by an enemy at 2 leaves one entry in both lists, and
        // elementClosest is the enemy. On a tie the first one stays.
        if (const float score = Score(element->GetNode().Position()); score < result_.distanceElementClosest) {
          result_.elementClosest = element;
          result_.distanceElementClosest = score;
          list.assign(1, element);
        }
    }
  }

  float Score(Vec2 place) const {
    const float distance = Distance(position_, place);
    if (query_.optimization == OptimizationType::OneClosestInstanceOnly) return distance;
    const Vec2 heading = Normalized(PlayerUserInterface::Instance()->GetLastMoveVector());
    // The vector runs from the target to the hero, so the dot product is -1 straight ahead and 1
    // straight behind. A target 5 away in front scores 4 and beats one 4.5 away behind, which
    // scores 5.5, when the search is centred on the hero.
    return distance + Dot(heading, Normalized(Player::Instance()->GetPosition() - place));
  }

  Ref<TileObject> asker_;
  Vec2 position_;
  float radius_;
  const AreaQuery& query_;
  StandOnTileStruct result_;
};

}  // namespace

StandOnTileStruct IsStandAround(Ref<TileObject> parentTileObject, Vec2 position, float radius, const AreaQuery& query) {
  return Search(parentTileObject, position, radius, query).Run();
}

// With Radius, a point exactly at the limit is outside.
bool IsInRange(Vec2 centre, float radius, Vec2 position, RangeShapeType shapeType) {
  if (shapeType == RangeShapeType::Ellipse) return IsPointInsideEllipse(position, centre, radius);
  return shapeType == RangeShapeType::Radius && Distance(centre, position) < radius;
}

bool TestRaycast(Vec2 position, float radius, Vec2 targetPosition, Ref<Node> parent) {
  // The ray ends at the target or at the radius, whichever is nearer, so a wall behind the target
  // does not hide it. No hits at all means a clear view. Without a parent, any hit blocks.
  const float length = std::min(radius, Distance(position, targetPosition));
  const auto isOwn = [parent](const RaycastHit& hit) { return parent && hit.collider->GetNode().Parent() == parent; };
  return std::ranges::all_of(Physics::RaycastAll(position, targetPosition - position, length, kBlockerMask), isOwn);
}

void StandOnTileStruct::HurtOnStanding(int playerHurtValue, int hurtValue, std::string_view modificatorOnHurt,
                                       Ref<TileObject> perpetrator) const {
  const auto afflict = [modificatorOnHurt](Ref<TileObjectModificators> effects) {
    if (effects && !modificatorOnHurt.empty()) effects->AddModificatorWith(modificatorOnHurt);
  };
  if (isPlayerStand) {
    // Taken from the singleton because the player field stays empty with InstancesNotNeeded, while
    // the flag is still set.
    const Ref<Player> hero = Player::Instance();
    hero->GetHurt(playerHurtValue, perpetrator);
    afflict(hero->tileObjectModificators);
  }
  const auto hurt = [&](Ref<TileObject> victim) {
    // Without a perpetrator everything in the lists is hurt. The hero is handled above and does
    // not pass this test.
    if (!victim || (perpetrator && !perpetrator->CanHurtTileObject(victim))) return;
    victim->Hurt(hurtValue, perpetrator);
    afflict(victim->tileObjectModificators);
  };
  std::ranges::for_each(poops, hurt);
  std::ranges::for_each(enemies, hurt);
  std::ranges::for_each(tileObjects, hurt);
}

}  // namespace grubbin::Globals
