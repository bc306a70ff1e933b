/*
 * Fires pooled bullets in the name of a harmless dummy and notes what they hit and how often they
 * end. Fire hands over both callbacks, which write to the fixture's hits and ends, so tests read
 * these after RunToEnd has seen the last bullet go. Neither is cleared during a test.
 */
#include "core/pool.h"
#include "enemies/battlefield.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

class Projectiles : public Battlefield {
 protected:
  Ref<Bullet> Take(const std::string& name) {
    return Bullet::CreatePool(Resources::Load<Bullet>("Bullets/" + name))->GetElementToUse<Bullet>();
  }

  void Fire(Ref<Bullet> bullet, Vec2 from, Vec2 direction, float range) {
    bullet->StartBulletWith(shooter, from, direction, OnHit(), range, [this] { ++ends; });
  }

  Bullet::HitAction OnHit() {
    return [this](Bullet& bullet, GameplayTarget& hit) {
      // A hit is reported only once the bullet has been given up.
      EXPECT_FALSE(bullet.IsInUse());
      hits.push_back(hit.GetTargetAsSceneObject());
    };
  }

  void RunToEnd() {
    ASSERT_TRUE(game.RunUntil([] { return Bullets() == 0; }));
  }

  Vec2 start = game.Hero()->GetPosition();
  Ref<Enemy> shooter = PlaceDummy({-4, 0});
  std::vector<Ref<Node>> hits;
  int ends = 0;
};

TEST_F(Projectiles, AHitEndsItFirstAndIsReportedOnce) {
  const int hearts = Hearts();
  Fire(Take("Mud"), start + Vec2(-2, 0), {1, 0}, 10);
  RunToEnd();
  EXPECT_THAT(hits, testing::ElementsAre(&game.Hero()->GetNode()));
  EXPECT_EQ(ends, 1);
  // The bullet merely reports its hit. Damage is left to the callback, and this one does none.
  EXPECT_EQ(Hearts(), hearts);
}

TEST_F(Projectiles, ItWaitsOutAPauseAndEndsAtItsRange) {
  const Ref<Bullet> bullet = Take("Mud");
  const Vec2 from = start + Vec2(0, -3);
  Fire(bullet, from, {1, 0}, 2);
  PauseFor(2s);
  EXPECT_EQ(bullet->GetPosition(), from);
  RunToEnd();
  EXPECT_NEAR(bullet->GetPosition().x - from.x, 2, 0.1f);
  // A second call after the end must not be counted again.
  bullet->OnHitNothing();
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(hits, testing::IsEmpty());
}

TEST_F(Projectiles, WallsStopAllButAPoopsAndOneThatStartsInsideThem) {
  const Vec2 wall = start + Vec2(-4, 12) * World::tileSize;
  const auto flies = [&](Ref<Bullet> bullet, Vec2 from) {
    Fire(bullet, from, {0, 1}, 4);
    RunToEnd();
    // The distance passes the range of 4 only if nothing stopped the bullet earlier.
    return bullet->distance > 4;
  };
  EXPECT_FALSE(flies(Take("Mud"), wall - Vec2(0, 2)));
  EXPECT_TRUE(flies(Take("Mud"), wall));
  EXPECT_TRUE(flies(Take("PoopFlame"), wall - Vec2(0, 2)));
}

TEST_F(Projectiles, SpitPassesThroughSlugsAndHayButNotThroughOthers) {
  const Ref<Bullet> spit = Take("Spit");
  spit->canHitEnemies = true;
  Place("Poopslug", {1, -3});
  game.Place("Enviro_Blockers/FenceHay", {3, -3});
  const Ref<Enemy> dummy = PlaceDummy({5, -3});
  spit->speed = 8;
  Fire(spit, dummy->GetPosition() - Vec2(7, 0), {1, 0}, 10);
  RunToEnd();
  EXPECT_THAT(hits, testing::ElementsAre(&dummy->GetNode()));
}

TEST_F(Projectiles, OnlyAHomingOneFollowsItsTarget) {
  for (const bool homing : {false, true}) {
    game.Teleport(start);
    const Ref<Bullet> bullet = Take("Mud");
    bullet->autoAim = homing;
    bullet->aimPower = 6;
    GameplayTarget hero;
    hero.SetPlayer();
    bullet->StartBulletWith(shooter, hero, OnHit(), 9);
    // Cleared right after the shot, so a homing bullet cannot rely on the caller's target object.
    hero.Clear();
    game.Teleport(start + Vec2(0, -2));
    RunToEnd();
    // The hits carry over between the two rounds: none after the first, one after the second.
    EXPECT_EQ(Count(hits), homing ? 1 : 0);
  }
}

TEST_F(Projectiles, NoneOutlivesItsChamberInTheList) {
  const Ref<Bullet> bullet = Take("Mud");
  // Slow enough to be still in flight when the chamber is replaced.
  bullet->speed = 0.01f;
  Fire(bullet, start + Vec2(0, -3), {1, 0}, 10);
  Enter("battlefield");
  EXPECT_EQ(Bullets(), 0);
}

}  // namespace
}  // namespace grubbin
