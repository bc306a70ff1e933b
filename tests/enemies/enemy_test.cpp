/*
 * Checks what enemies have in common: noticing and losing the hero, striking, being hurt, dying,
 * coming back, freezing, and the small health bar. Most tests place a Buttling and follow it from
 * state to state with the helpers of Battlefield, of which Enemies is merely another name. Death
 * is looked at both as it happens and after the chamber has been rebuilt from its stored form,
 * where it must be restored without being played again.
 */
#include "enemies/battlefield.h"
#include "enemies/health_bar.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

using Enemies = Battlefield;

TEST_F(Enemies, ANewOneIsBlindThenPreparesAndStrikes) {
  const auto buttling = Place("Buttling", {1, 0});
  const int hearts = Hearts();
  // Longer than the 2 seconds of blindness, so the next check fails if a pause uses them up.
  PauseFor(3s);
  EXPECT_NEAR(TimeUntilState(buttling, State::AwareOfTarget), 2, kFewFrames);
  EXPECT_NEAR(game.TimeUntil([&] { return !buttling->IsIn(State::AwareOfTarget); }), 0.8f, kFewFrames);
  EXPECT_TRUE(game.RunUntil([&] { return Hearts() == hearts - 1; }, 5s));
}

TEST_F(Enemies, AHeroWhoStepsBackInTimeIsNotHit) {
  const auto buttling = Place("Buttling", {1, 0});
  const int hearts = Hearts();
  TimeUntilState(buttling, State::Attack);
  // The hero leaves as soon as the attack state begins, so a strike must go by where he is when it
  // falls. The extra 0.4 seconds below leave room for a late loss.
  game.Teleport(game.Hero()->GetPosition() + Vec2(0, -4));
  TimeUntilState(buttling, State::WalkAndAttack);
  game.Run(0.4s);
  EXPECT_EQ(Hearts(), hearts);
}

TEST_F(Enemies, WallsHideTheHeroAndANearerPoopIsPreferred) {
  const Vec2 start = game.Hero()->GetPosition();
  // The hero ends up 11 rows above his start and the enemy 13, with the wall in row 12 between
  // them.
  game.Teleport(start + Vec2(-4, 11) * World::tileSize);
  const auto buttling = Place("Buttling", {0, 2});
  // Ends the blindness of a new enemy, so the refusal that follows is due to the wall alone.
  buttling->NoBlindTimer();
  EXPECT_FALSE(buttling->TakeDecisionAboutSee());
  buttling->seeThroughWalls = true;
  ASSERT_TRUE(buttling->TakeDecisionAboutSee());
  EXPECT_TRUE(buttling->enemyTarget.IsPlayer());

  const Ref<Poop> poop = AddPoop();
  poop->SetPosition(buttling->GetPosition() + Vec2(1, 0));
  ASSERT_TRUE(buttling->TakeDecisionAboutSee());
  EXPECT_EQ(buttling->enemyTarget.GetPoop(), poop);
  // A hidden poop no longer counts as a target, and the choice falls back to the hero.
  poop->SetVisible(false);
  buttling->TakeDecisionAboutSee();
  EXPECT_TRUE(buttling->enemyTarget.IsPlayer());
}

/// The parameter is where the bat comes from.
class ABatAndAPoopWithItsBackToAWall : public Battlefield, public testing::WithParamInterface<Vec2i> {};

TEST_P(ABatAndAPoopWithItsBackToAWall, EveryStrikeLands) {
  constexpr Vec2i kBelowTheWall{-4, 11};
  constexpr float kPoopRadius = 0.2f;
  ProtectHero();
  const Ref<Poop> poop = AddPoop();
  poop->SetSpeedMultiplier("test", 0);
  const Vec2 cell = World::GetPositionFromTiled(World::GetTiledPosition(game.Hero()->GetPosition()) + kBelowTheWall);
  // Half a tile less the radius puts the poop's edge exactly on the border of its cell, touching
  // the wall. Its speed is zero, so it stays there.
  poop->SetPosition(cell + Vec2(0, World::tileSize / 2 - kPoopRadius));
  const auto bat = Place("Buttbat", kBelowTheWall + GetParam());
  // Two strikes must land within 8 seconds, and the loss has to match exactly twice the bat's
  // damage.
  EXPECT_TRUE(game.RunUntil([&] { return Lost(poop) == 2 * bat->attackMinusHP; }, 8s)) << Lost(poop);
}

INSTANTIATE_TEST_SUITE_P(, ABatAndAPoopWithItsBackToAWall, testing::Values(Vec2i(0, -3), Vec2i(2, -2)));

TEST_F(Enemies, OneThatLosesSightWalksToWhereItLastSawTheHero) {
  const auto buttling = Place("Buttling", {4, 0});
  const Vec2 lastSeen = game.Hero()->GetPosition();
  TimeUntilState(buttling, State::WalkAndAttack);
  game.Step(2);
  // He goes far out of sight, so the enemy has only the remembered spot to walk to. It must be
  // within one unit of it when it gives up.
  game.Teleport(lastSeen + Vec2(0, -15));
  TimeUntilState(buttling, State::ChamberPatrolIdle);
  EXPECT_LT(Distance(buttling->GetPosition(), lastSeen), 1);
}

TEST_F(Enemies, OnlyAPoopsHitTurnsIt) {
  const Ref<Poop> poop = AddPoop();
  const auto buttling = Place("Buttling", {5, 0});
  // A hurt from another enemy costs health but leaves the state alone. The same hurt from a poop
  // wakes it and makes that poop its target.
  buttling->Hurt(1, PlaceDummy({-3, 0}));
  EXPECT_TRUE(buttling->IsIn(State::ChamberPatrolIdle));
  buttling->Hurt(1, poop);
  EXPECT_TRUE(buttling->IsIn(State::WalkAndAttack));
  EXPECT_EQ(buttling->enemyTarget.GetPoop(), poop);
}

TEST_F(Enemies, OverlappingLastBlowsKillOnceAndTheDeathIsStored) {
  const auto buttling = Place("Buttling", {6, 0});
  int kills = 0;
  buttling->onKilled.Add(buttling, [&](Ref<TileObject>) { ++kills; });
  buttling->Hurt(kBlow);
  game.Run(0.2s);
  EXPECT_EQ(buttling->hp, 150);
  // The blows come a frame apart, so the last one falls on an enemy already at zero. Health goes
  // 150, 50, 0, 0 without dropping below zero, and the kill is still counted once.
  for (const int left : {50, 0, 0}) {
    buttling->Hurt(kBlow);
    EXPECT_EQ(buttling->hp, left);
    game.Step();
  }
  game.Run(0.2s);
  EXPECT_EQ(kills, 1);
  EXPECT_THAT(Particles("Gut"), AllOf(Ge(3), Le(5)));
  // Nothing but these two keys may be stored for a dead enemy.
  EXPECT_EQ(buttling->GetSerializedDictionary(buttling->tileParent),
            (StoredKeys{{"elementId", "Enemies/Buttling"}, {"dead", "True"}}));

  game.Run(3s);
  // Counted 3 seconds after the death, so that the drops are included. A stored corpse must not
  // drop anything more when the chamber is built again.
  const int items = Count(World::Instance()->itemsOnTheMap);
  Enter("battlefield");
  const auto stored = game.Find<Enemy>("Enemies/Buttling");
  EXPECT_TRUE(stored->dead && stored->IsIn(State::Dead));
  EXPECT_FALSE(stored->IsSoundPlaying("death"));
  EXPECT_EQ(Particles("Gut"), 0);
  game.Run(1s);
  EXPECT_LE(Count(World::Instance()->itemsOnTheMap), items);
}

TEST_F(Enemies, OnlyARespawnLeavesDead) {
  const auto buttling = World::Instance()
                            ->CreateTileObjectIngame(game.Hero()->GetPosition() + Vec2(4, 0), "Enemies/Buttling")
                            .As<Enemy>();
  buttling->summoned = true;
  TimeUntilState(buttling, State::Summon);
  Slay(buttling);
  game.Run(2s);
  // Freezing would normally change the state, but it must not bring back a dead enemy.
  buttling->StartFrozen();
  EXPECT_TRUE(buttling->IsIn(State::Dead));

  // This call alone leaves it dead. Health is refilled next, and RespawnEnemy then makes it a
  // target again and lets it attack.
  buttling->RespawnTileObject();
  EXPECT_TRUE(buttling->dead);
  buttling->ResetCurrentHP();
  buttling->RespawnEnemy();
  EXPECT_TRUE(buttling->CanSendPoopOnMe({}));
  TimeUntilState(buttling, State::Attack);
}

TEST_F(Enemies, OneThatGoesBackToItsPoolStillDiesInFull) {
  const auto buttling = Place("Buttling", {5, 0});
  buttling->destroyTileObjectOnLeftOver = true;
  buttling->itemsDropper = nullptr;
  Slay(buttling);
  // It has already gone back to its pool, yet the state and the particles must show a complete
  // death.
  EXPECT_FALSE(buttling->IsInUse());
  EXPECT_TRUE(buttling->IsIn(State::Dead));
  EXPECT_GE(Particles("Gut"), 3);
}

TEST_F(Enemies, TheSpawnOnDeathComesOnceAndSummoned) {
  const auto buttling = Place("Buttling", {6, 0});
  buttling->spawnEnemyOnDead = Resources::Load<Enemy>("Elements/Enemies/Buttcrawler");
  buttling->spawnEnemyOnDeadProbability = 100;
  Slay(buttling);
  // A second kill of the same enemy must not bring a second spawn, even at a probability of 100.
  buttling->Kill();
  ASSERT_EQ(Living("Buttcrawler"), 1);
  EXPECT_TRUE(game.Find<Enemy>("Enemies/Buttcrawler")->IsIn(State::Summon));
}

TEST_F(Enemies, ASecondFreezeStartsTheTimeAnew) {
  const auto buttling = Place("Buttling", {3, 0});
  buttling->StartFrozen();
  const float fullTime = buttling->frozenTime;
  // Makes sure that it is still frozen when the second freeze comes a second later. The pause
  // after that must not use up frozen time either, so the full time is left.
  ASSERT_GT(fullTime, 1);
  game.Run(1s);
  buttling->StartFrozen();
  PauseFor(1s);
  EXPECT_NEAR(TimeUntilState(buttling, State::ChamberPatrolIdle), fullTime, kFewFrames);
}

TEST_F(Enemies, TheSmallBarShowsWhatIsLeftForAWhileAfterAHurt) {
  const Ref<Enemy> dummy = PlaceDummy({3, 0});
  const Ref<HealthBar> bar = dummy->tileObjectInterface->meshHealthBar;
  EXPECT_FALSE(bar->GetVisible());
  dummy->Hurt(dummy->hp / 4);
  game.Step();
  EXPECT_FLOAT_EQ(bar->barPivotSceneObject->LocalScale().x, 0.75f);
  // The bar goes away 3 seconds after the hurt. Once told to stay hidden, it ignores further
  // hurts.
  EXPECT_NEAR(game.TimeUntil([&] { return !bar->GetVisible(); }), 3, kFewFrames);

  bar->AlwaysHideHpBar();
  dummy->Hurt(1);
  game.Step();
  EXPECT_FALSE(bar->GetVisible());
}

TEST_F(Enemies, TheSmallBarFillsItsFrameFromTheLeftAndIsSmallerOverAPoop) {
  std::vector<float> widths;
  for (const Ref<TileObject>& owner : std::array<Ref<TileObject>, 2>{PlaceDummy({3, 0}), AddPoop()}) {
    // At half health the fill must begin at the frame's left edge and end at its centre.
    owner->Hurt(owner->hp / 2);
    game.Step(2);
    const Ref<HealthBar> bar = owner->tileObjectInterface->meshHealthBar;
    const Rect frame = bar->spriteRendererFrame->Bounds();
    const Rect fill = bar->spriteRendererBar->Bounds();
    EXPECT_NEAR(fill.min.x, frame.min.x, 0.1f);
    EXPECT_NEAR(fill.max.x, frame.Centre().x, 0.02f);
    widths.push_back(frame.Size().x);
  }
  // The enemy's bar was measured first and the poop's second.
  EXPECT_LT(widths[1], widths[0]);
}

}  // namespace
}  // namespace grubbin
