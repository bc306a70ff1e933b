/*
 * Sends different kinds of poops against a sandbag and checks how they attack, take hurts, die and
 * recover. Orders come from a tap, from AttackEnemy or from the poop itself, and the outcome is
 * read from the target's hit points, the poop's state or the bullets in flight. NextDamage lets
 * the game run until the next loss, so calls in a row measure hits in a row, while BulletAngles
 * only looks at the present moment.
 */
#include "enemies/bullet.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/player_user_interface.h"
#include "hero/poops/poop_mushpoop.h"
#include "support/game/yard.h"
#include "world/layers.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

using testing::ElementsAre;

/// Runs until the victim loses hit points, and tells how many.
int NextDamage(Playtest& game, Ref<TileObject> victim) {
  // Losses that fall in one frame come back as one sum. If none comes in time, the expectation
  // fails and the result is 0.
  const int before = victim->hp;
  EXPECT_TRUE(game.RunUntil([&] { return victim->hp != before; }));
  return before - victim->hp;
}

std::vector<int> BulletAngles() {
  std::vector<int> angles;
  for (const Ref<Bullet>& bullet : *Bullet::bulletsActive) {
    // Rounding comes first, then the shift into 0 to 359: -90 becomes 270, and 359.6 rounds to 360
    // and ends as 0.
    angles.push_back((static_cast<int>(std::lround(Degrees(AngleOf(bullet->direction)))) + 360) % 360);
  }
  return angles;
}

TEST(BasicPoop, GoesRoundAWallToATappedEnemyKillsItAndComesBack) {
  // The wall is open only in the top row, so the way to the enemy and back leads up and over it.
  Playtest game(
      Yard("e: Enemies/Sandbag", {".......", "...W...", ".@.W.e.", "...W...", "...W..."}, {kBasicPoop, kBasicPoop}));
  SetUpgradeValue("ApoopAttack", 20);
  const Ref<TileObject> enemy = game.Find(kSandbag);
  // With hits of 120 the 300 points go to 180, then 60, and the third hit kills.
  enemy->SetCurrentHP(300);
  game.Tap(enemy);
  // One tap sends one poop, although two are in the squad.
  ASSERT_EQ(enemy->poopsAttackingMe.size(), 1);
  const Ref<Poop> poop = enemy->poopsAttackingMe[0];
  EXPECT_EQ(NextDamage(game, enemy), 120);
  EXPECT_EQ(NextDamage(game, enemy), 120);

  ASSERT_TRUE(game.RunUntil([&] { return enemy->dead; }));
  EXPECT_TRUE(game.RunUntil([&] { return Distance(poop->GetPosition(), game.Hero()->GetPosition()) < 1.5f; }));
}

TEST(BasicPoop, ChasesATargetThatGotAwayAndGivesUpOnOneThatFlies) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const Ref<Poop> poop = game.Hero()->myPoops[0];
  const Ref<Enemy> enemy = game.Place<Enemy>(kSandbag, {2, 0});
  EXPECT_TRUE(poop->AttackEnemy(enemy));
  // An order against the target it already attacks is refused.
  EXPECT_FALSE(poop->AttackEnemy(enemy));
  NextDamage(game, enemy);

  enemy->SetPosition(enemy->GetPosition() + Vec2(3, 0));
  enemy->isFlying = true;
  ASSERT_TRUE(game.RunUntil([&] { return poop->GetState() == Poop::State::MoveToAttack; }));
  // Read only once the chase has begun, so that an earlier hit does not count; from here to the
  // return to the hero no damage may land.
  const int hp = enemy->hp;
  ASSERT_TRUE(game.RunUntil([&] { return poop->GetState() == Poop::State::FollowingPlayer; }));
  EXPECT_EQ(enemy->hp, hp);
}

TEST(BasicPoop, KilledWhileItComesOutItStaysDeadAndMayDropItsIngredients) {
  Playtest game({.chamber = "arena"});
  SetUpgradeValue("ApoopLuckyDrop", 100);
  // With no reach he cannot pick up the dropped carrots before they are counted.
  game.Hero()->distanceToGrabItem = 0;
  const Ref<Poop> poop = PlayerUserInterface::Instance()->MakePoopWith(kBasicPoop, false);
  game.Hero()->AddPoop(poop);
  // No frame has run since it was added, so it is still coming out. The two seconds that follow
  // give that step time to end, and it must not bring the poop back from Dead.
  poop->Hurt(10000);
  game.Run(2s);
  EXPECT_EQ(poop->GetState(), Poop::State::Dead);
  EXPECT_TRUE(game.Hero()->myPoops.empty());
  EXPECT_THAT(game.FindAll(kCarrot), testing::Not(testing::IsEmpty()));
}

TEST(SpikyPoop, AnswersHurtsWithVolleysThatAlternateAndRest) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Spikey"}});
  const Ref<Poop> poop = game.Hero()->myPoops[0];
  // The wait is long enough for a volley to leave and short enough to find its bullets still in
  // flight.
  const auto hurt = [&] {
    poop->Hurt(1);
    game.Run(0.2s);
    return BulletAngles();
  };
  game.Run(1s);
  const Ref<TileObject> enemy = game.Place(kSandbag, {3, 0});
  // Both distances are set from the poop, where the bullets start: a target at 2.5 is hit and one
  // at 4.5 is out of reach.
  enemy->SetPosition(poop->GetPosition() + Vec2(2.5f, 0));
  const Ref<TileObject> tooFar = game.Place(kSandbag, {-3, 0});
  tooFar->SetPosition(poop->GetPosition() - Vec2(4.5f, 0));
  EXPECT_THAT(hurt(), ElementsAre(0, 90, 180, 270));
  game.Run(2s);
  EXPECT_EQ(enemy->hp, enemy->startHp - 100);
  EXPECT_EQ(tooFar->hp, tooFar->startHp);
  // This hurt, 2.2 seconds after the first, falls in the rest and fires nothing. The one at 3.4
  // seconds fires again, turned by 45 degrees, so the silent hurt has not used up a turn.
  EXPECT_THAT(hurt(), ElementsAre());
  game.Run(1s);
  EXPECT_THAT(hurt(), ElementsAre(45, 135, 225, 315));
}

TEST(SpikyPoop, LeavesNuggetsThatFightWithoutOrders) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Spikey"}});
  SetUpgradeValue("ApoopNuggets", 3);
  const Ref<Player> hero = game.Hero();
  const Ref<Poop> poop = hero->myPoops[0];
  poop->Hurt(10000);
  ASSERT_TRUE(game.RunUntil([&] { return !hero->poopsSummoned.empty(); }));
  ASSERT_EQ(hero->poopsSummoned.size(), 3);
  for (const Ref<Poop>& nugget : hero->poopsSummoned) {
    EXPECT_NEAR(Distance(nugget->GetPosition(), poop->GetPosition()), 0.2f, 0.01f);
  }

  const Ref<Poop> nugget = hero->poopsSummoned[0];
  // Waits until the nugget has moved clear of the hero. The enemy placed then is never tapped, so
  // a hit on it is the nuggets' own doing.
  ASSERT_TRUE(game.RunUntil([&] { return Distance(nugget->GetPosition(), hero->GetPosition()) > 1.2f; }));
  const Ref<TileObject> enemy = game.Place(kSandbag, {0, 1});
  // Several nuggets may hit in the same frame, so the loss is some multiple of one hit.
  EXPECT_EQ(NextDamage(game, enemy) % nugget->attackMinusHP, 0);
}

TEST(FirePoop, ShootsAFanFromAfarAndSetsItsTargetAlight) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Firepoop"}});
  SetUpgradeValue("FirepoopBurning", 1);
  const Ref<TileObject> enemy = game.Place(kSandbag, {5, 0});
  game.Tap(enemy);
  ASSERT_TRUE(game.RunUntil([] { return !BulletAngles().empty(); }));
  EXPECT_EQ(BulletAngles().size(), 3);
  EXPECT_GT(Distance(game.Hero()->myPoops[0]->GetPosition(), enemy->GetPosition()), 1.5f);
  // More than one bullet of the fan can land in a frame, hence at least one hit's worth rather
  // than exactly one.
  EXPECT_GE(NextDamage(game, enemy), game.Hero()->myPoops[0]->attackMinusHP);
  EXPECT_TRUE(enemy->tileObjectModificators->ContainsId("burning"));
}

TEST(MushroomPoop, ThrowsACapEverySecondAndItsLastOneLandsAfterItsDeath) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Mushpoop"}});
  const Ref<Poop_Mushpoop> poop = game.Find<Poop_Mushpoop>("Poops/Mushpoop");
  const auto hasCap = [&] { return poop->HasCapOnHead(); };
  const Ref<TileObject> enemy = game.Place(kSandbag, {2, 0});
  game.Tap(enemy);
  // The first throw sets the start of the measurement. The cap is back 0.333 seconds later and
  // leaves again after another 0.667, which makes one second a throw.
  ASSERT_TRUE(game.RunUntil(std::not_fn(hasCap)));
  EXPECT_NEAR(game.TimeUntil(hasCap), 0.333f, 0.04f);
  EXPECT_NEAR(game.TimeUntil(std::not_fn(hasCap)), 0.667f, 0.04f);

  // Killed just after the second throw and moved away, it must still be credited with both caps.
  poop->Kill();
  poop->SetPosition(poop->GetPosition() - Vec2(3, 0));
  game.Run(3s);
  EXPECT_EQ(enemy->hp, enemy->startHp - 2 * poop->attackMinusHP);
  EXPECT_EQ(poop->GetState(), Poop::State::Dead);
}

TEST(Dog, DigsAwayAfterTenSecondsOfPlayAndIsCountedOutOnlyOnce) {
  Playtest game({.chamber = "arena", .squad = {"Poops/Rufus", "Poops/Rufus"}});
  const Ref<Player> hero = game.Hero();
  const Ref<Poop> dog = hero->myPoops[0];
  hero->myPoops[1]->Hurt(10000);
  game.Run(1s);
  hero->AddPauseGameplayBlocker("test");
  game.Run(5s);
  hero->RemovePauseGameplayBlocker("test");

  // One of the ten seconds passed before the pause, and the five paused ones do not count, so nine
  // remain; had they counted, four would.
  EXPECT_NEAR(game.TimeUntil([&] { return dog->GetState() == Poop::State::SummonedDisappear; }), 9, 0.2f);
  game.Run(2s);
  EXPECT_FALSE(dog->IsVisible());
  EXPECT_EQ(hero->GetPoopNumber(dog), 0);
}

TEST(RangedPoops, KeepHittingTargetsOfAnySize) {
  for (const std::string kind : {"Poops/Firepoop", "Poops/Mushpoop"}) {
    for (const float radius : {0.4f, 3.0f}) {
      SCOPED_TRACE(fmt::format("{} at a radius of {}", kind, radius));
      Playtest game({.chamber = "arena", .squad = {kind}});
      const Ref<Enemy> enemy = game.Place<Enemy>(kSandbag, {7, 0});
      // Enough hit points to outlast all four hits.
      enemy->hp = enemy->startHp = 10000;
      // At a radius of 3 the collider reaches far beyond this distance, which stays at 1, so the
      // two sizes disagree on purpose of the case.
      enemy->distanceAroundMe = std::min(radius, 1.0f);
      enemy->myCircleCollider2D->SetRadius(radius);
      enemy->myCircleCollider2D->GetNode().SetLayer(kUnhinderedLayer);
      game.Hero()->myPoops[0]->AttackEnemy(enemy);
      for (int hit = 0; hit < 4; ++hit) NextDamage(game, enemy);
    }
  }
}

TEST(ScaredPoops, OnlyThoseThatCanRecoverDoSoOnceTheEnemyIsDead) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop, "Poops/Firepoop", "Poops/Spikey", "Poops/Mushpoop"}});
  const Ref<Enemy> enemy = game.Place<Enemy>(kSandbag, {3, 0});
  const auto scared = [&] {
    std::vector<std::string> kinds;
    for (const Ref<Poop>& poop : game.Hero()->myPoops) {
      if (poop->GetState() == Poop::State::Scared) kinds.push_back(poop->GetNameId());
    }
    return kinds;
  };
  for (const Ref<Poop>& poop : game.Hero()->myPoops) poop->SetScared(enemy);
  game.Run(1s);
  EXPECT_EQ(scared().size(), 4);

  enemy->Kill();
  game.Run(1s);
  // The names come in the order of myPoops and without their folder. The basic and the fire poop
  // have recovered by now.
  EXPECT_THAT(scared(), ElementsAre("Spikey", "Mushpoop"));
  EXPECT_EQ(game.Find<Poop>(kBasicPoop)->GetState(), Poop::State::FollowingPlayer);
}

}  // namespace

}  // namespace grubbin
