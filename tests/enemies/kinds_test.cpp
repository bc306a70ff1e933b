/*
 * Puts one or a few enemies on a test field near the hero, lets the game clock run and checks how
 * they fight, spawn, hide and die. A test waits for an enemy to reach a state, writes its public
 * fields or calls its attack and decision methods directly, then reads the result as lost hit
 * points, hearts, bullets or counts of living objects. Hearts are compared only where ProtectHero
 * has not been called yet. Times are checked to within kFewFrames, so most waits start right at a
 * change of state.
 */
#include "enemies/battlefield.h"
#include "enemies/enemy_poopslug.h"
#include "enemies/kinds/enemy_breeding_nest.h"
#include "enemies/kinds/enemy_buttcher.h"
#include "enemies/kinds/enemy_buttrat.h"
#include "enemies/kinds/enemy_eggmaster.h"
#include "enemies/kinds/enemy_fatorc.h"
#include "support/game/yard.h"

namespace grubbin {
namespace {

using Kinds = Battlefield;

// Joins the battlefield fixture with a string parameter, so the one test body below runs once for
// each enemy name in the list.
class EveryFighter : public Battlefield, public testing::WithParamInterface<const char*> {};

TEST_P(EveryFighter, HurtsAHeroWhoStandsStillAndFallsToASquad) {
  const auto enemy = Place(GetParam(), {3, 0});
  const int hearts = Hearts();
  // The hero does nothing during this wait, and the count was read before it, so a drop within 15
  // s shows that the enemy came up and struck by itself.
  ASSERT_TRUE(game.RunUntil([&] { return Hearts() < hearts; }, 15s)) << enemy->GetState().Name();

  ProtectHero();
  // An enemy can die in its own attack. Then a second one of the same kind goes on the hero's
  // other side, so that the squad still has something to beat.
  const auto rival = enemy->dead ? Place(GetParam(), {-3, 0}) : enemy;
  for (int i = 0; i < 6; ++i) AddPoop(rival->isFlying ? "Mushpoop" : "APoop");
  for (int tap = 0; tap < 60 && !rival->dead; ++tap) {
    // A turn in which the rival is disabled passes without a tap but still counts, so the fight
    // lasts at most 60 * 0.3 = 18 s.
    if (rival->IsEnable()) game.Tap(rival);
    game.Run(0.3s);
  }
  EXPECT_TRUE(rival->dead) << rival->hp;
}

// The last argument names each case after its enemy instead of an index. GoogleTest accepts only
// unique names made of letters, digits and underscores here, so an enemy listed twice or with
// another character in its name would break the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryFighter,
                         testing::Values("BarrelMonster", "Bonecrawler", "Buttbat", "Buttcrawler", "ButtcrawlerZombie",
                                         "Buttling", "Buttorc", "Buttrat", "Crapper", "Eggmaster", "Knucklepoop",
                                         "Poopghost", "Poopslug", "Psychopoop", "Skelbutt", "Tapeworm"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Kinds, AZombieBurstsIntoADiamondOfClouds) {
  Place("ButtcrawlerZombie", {5, 0})->Kill();
  // These are the sizes of a diamond of radius 0, 1 and 2, by 2r(r + 1) + 1: radius 2 gives 2 * 2
  // * 3 + 1 = 13. The first count comes before any time has passed, so the middle cloud must be
  // there as soon as Kill returns.
  for (const int clouds : {1, 5, 13}) {
    EXPECT_EQ(Clouds(), clouds);
    game.Run(0.35s);
  }
}

TEST(Swamp, AZombieThatDiedThereLeavesNoCloudsForTheHeroWhoComesBack) {
  Playtest game({.chamber = "chamber_swamp"});
  const auto clouds = [&game] { return Count(game.FindAll("Enviro_Ground/PoisonCloud")); };
  const std::vector<Ref<TileObject>> zombies = game.FindAll("Enemies/ButtcrawlerZombie");
  ASSERT_THAT(zombies, testing::Not(testing::IsEmpty()));
  for (const Ref<TileObject>& zombie : zombies) zombie->Kill();
  game.Run(1s);
  // Shows that clouds do form here. Without it, the zero counts after the return would prove
  // nothing.
  ASSERT_GT(clouds(), 0);

  Reenter(game);
  // The corpse is looked up anew after the return, and the hero is put right on top of it, where a
  // cloud would reach him.
  const Ref<TileObject> corpse = game.Find("Enemies/ButtcrawlerZombie");
  ASSERT_TRUE(corpse->dead);
  game.Teleport(corpse->GetPosition());
  // Looks at every frame, not just the last, so a cloud that shows up briefly is caught too.
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    ASSERT_EQ(clouds(), 0);
    ASSERT_FALSE(game.Hero()->tileObjectModificators->ContainsId("poisonedhurts"));
  }
}

TEST_F(Kinds, TheButtcherHasHisSayBeforeHeAttacks) {
  const auto buttcher = Place<Enemy_Buttcher>("Buttcher", {2, 0});
  const int hearts = Hearts();
  ASSERT_TRUE(game.RunUntil([&] { return World::Instance()->IsConversationWith(buttcher); }));
  // Time alone must not start the attack: after three seconds of open conversation he is still
  // only aware of his target, and hearts may drop only once it is skipped.
  game.Run(3s);
  EXPECT_TRUE(buttcher->IsIn(State::AwareOfTarget));
  ASSERT_TRUE(game.SkipConversation());
  EXPECT_TRUE(game.RunUntil([&] { return Hearts() < hearts; }));
}

TEST_F(Kinds, ARatCallsThePackAndGivesUpALongChase) {
  const auto caller = Place<Enemy_Buttrat>("Buttrat", {3, 0});
  const auto near = Place("Buttrat", {5, 0});
  const auto far = Place("Buttrat", {12, 0});
  // The long blind timer keeps this rat from noticing the hero by itself, so only the call can
  // bring it into the chase. It stands 2 units from the caller, the far one 9.
  near->blindTimer = 100;
  // At speed 0 the rats cannot close in, so the caller's chase has to end by its time limit,
  // counted from its entry into WalkAndAttack.
  caller->walkSpeed = near->walkSpeed = 0;
  caller->NoBlindTimer();
  TimeUntilState(caller, State::WalkAndAttack);
  EXPECT_TRUE(near->IsIn(State::WalkAndAttack));
  EXPECT_TRUE(far->IsIn(State::ChamberPatrolIdle));
  EXPECT_NEAR(game.TimeUntil([&] { return !caller->IsIn(State::WalkAndAttack); }), caller->chaseMaxTime, kFewFrames);
}

TEST_F(Kinds, ARatFightsAPoopOnlyWhileThatAttacksIt) {
  const auto rat = Place("Buttrat", {3, 0});
  const Ref<Poop> poop = AddPoop();
  poop->SetPosition(rat->GetPosition() + Vec2(1, 0));
  rat->NoBlindTimer();
  // The decision is called directly, before and after the poop is registered as an attacker.
  // Standing one unit away is not enough to draw the rat from the hero.
  ASSERT_TRUE(rat->TakeDecisionAboutSee());
  EXPECT_TRUE(rat->enemyTarget.IsPlayer());
  rat->AddPoopAttacking(poop);
  ASSERT_TRUE(rat->TakeDecisionAboutSee());
  EXPECT_EQ(rat->enemyTarget.GetPoop(), poop);
}

TEST_F(Kinds, ASpecialCrapperExplodesInRingsButNotWhenItsChamberIsRebuilt) {
  // Measured by the larger of the two axis offsets, the dummies stand 0, 1, 2 and 3 units from the
  // crapper. {3, -2}, for example, is max(2, 2) = 2 away from {5, 0}. The last one lies outside
  // the widest ring.
  const std::array dummies{PlaceDummy({5, 0}), PlaceDummy({4, 1}), PlaceDummy({3, -2}), PlaceDummy({2, 0})};
  const auto crapper = Place("CrapperSpecial", {5, 0});
  const auto blasts = [&] {
    std::vector<int> counts;
    // Dividing by the damage of one blast turns lost hit points into a number of hits.
    for (const Ref<Enemy>& dummy : dummies) counts.push_back(Lost(dummy) / crapper->attackMinusHP);
    return counts;
  };
  crapper->attackFirstInterval = 0.2f;
  crapper->ChangeState(State::Attack);
  // The pause is longer than the attack interval, yet the full 0.2 s must still be left after it.
  PauseFor(1s);
  EXPECT_NEAR(TimeUntilState(crapper, State::Dead), 0.2f, kFewFrames);
  EXPECT_THAT(blasts(), testing::ElementsAre(1, 0, 0, 0));
  game.Run(0.15s);
  EXPECT_THAT(blasts(), testing::ElementsAre(1, 1, 0, 0));
  game.Run(0.1s);
  // The third blast covers the inner ring again, which is why the dummy one unit away has taken
  // two hits while the middle one stays at one.
  EXPECT_THAT(blasts(), testing::ElementsAre(1, 2, 1, 0));

  Enter("battlefield");
  ASSERT_TRUE(game.Find<Enemy>("Enemies/CrapperSpecial")->IsIn(State::Dead));
  // The rings took 0.15 + 0.1 = 0.25 s after the death, so 0.3 s is enough for a repeated
  // explosion to show.
  game.Run(0.3s);
  EXPECT_EQ(Particles("GroundExplosion"), 0);
  for (const Ref<TileObject>& dummy : game.FindAll("Enemies/Samron")) EXPECT_EQ(Lost(dummy), 0);
}

TEST_F(Kinds, ASlugSlowsItsAttackerAndHidesUntilItIsLeftAlone) {
  ProtectHero();
  const Ref<Poop> poop = AddPoop();
  poop->immortal = true;
  const auto slug = Place<Enemy_Poopslug>("Poopslug", {2, 0});
  slug->Hurt(kBlow, poop);
  EXPECT_TRUE(Has(poop, "slow"));
  EXPECT_NEAR(TimeUntilState(slug, State::Hidden), 3, kFewFrames);
  slug->Hurt(kBlow, poop);
  // One full blow plus 10: the second blow, which landed while the slug was hidden, cost it just
  // 10 hit points.
  EXPECT_EQ(Lost(slug), kBlow + 10);

  // Longer than the 4 s measured below, so the wait for coming out cannot have been running while
  // hero and poop were close.
  game.Run(6s);
  EXPECT_TRUE(slug->IsIn(State::Hidden));
  poop->Kill();
  game.Teleport(slug->GetPosition() + Vec2(5, 0));
  // The slug is still in its hiding state when it starts to come out, so the animation marks the
  // moment.
  const auto comingOut = [&] { return slug->animationFramework->GetCurrentAnimation() == "hide_end"; };
  EXPECT_NEAR(game.TimeUntil(comingOut), 4, 2 * kFewFrames);
}

TEST_F(Kinds, ASpecialSlugSpitsAtTheHeroAndHisWholeSquad) {
  for (int i = 0; i < 6; ++i) AddPoop();
  Place("PoopslugSpecial", {4, 0});
  ASSERT_TRUE(game.RunUntil([] { return Bullets() > 0; }));
  // One for the hero and one for each of the six poops. The count is taken on the first frame with
  // any bullet, so all seven must leave together.
  EXPECT_EQ(Bullets(), 7);
}

TEST_F(Kinds, ASkelbuttThrowsInBurstsOfThree) {
  const auto skelbutt = Place("Skelbutt", {4, 0});
  ProtectHero();
  TimeUntilState(skelbutt, State::Attack);
  ASSERT_TRUE(game.RunUntil([] { return Bullets() == 1; }));
  EXPECT_NEAR(game.TimeUntil([] { return Bullets() == 3; }), 0.4f, kFewFrames);
  // Waiting for an empty field separates the bursts; otherwise bullets of the first could be
  // counted into the second.
  ASSERT_TRUE(game.RunUntil([] { return Bullets() == 0; }, 2s));
  EXPECT_TRUE(game.RunUntil([] { return Bullets() == 3; }, 4s));
}

TEST_F(Kinds, SamronStrikesOnlyThePoopThatHitsHim) {
  const Ref<Poop> poop = AddPoop();
  const auto samron = Place("Samron", {2, 0});
  // Five seconds next to the hero and a poop without a change of state show that nearness does not
  // provoke him. The tap then sends the poop to hit him.
  game.Run(5s);
  EXPECT_TRUE(samron->IsIn(State::ChamberPatrolIdle));
  game.Tap(samron);
  EXPECT_TRUE(game.RunUntil([&] { return Lost(poop) == samron->attackMinusHP; }));
}

TEST_F(Kinds, SlamsReachAnEllipseAndSpareTheSlammersOwn) {
  const auto eggmaster = Place<Enemy_Eggmaster>("Eggmaster", {6, 0});
  const auto buttorc = Place("Buttorc", {7, 0});
  const auto buttling = Place("Buttling", {6, 1});
  const auto bat = Place("Buttbat", {7, 1});
  eggmaster->attackDistance = 2;
  eggmaster->enemyTarget.SetPointHelper(eggmaster->targetPoint);
  // With an attack distance of 2, a target 1.9 away along x is in range, but one only 1.6 away
  // along y is not: the reach is shorter vertically.
  for (const auto& [offset, inRange] : {std::pair{Vec2(1.9f, 0), true}, {Vec2(0, 1.6f), false}}) {
    eggmaster->targetPoint->SetPosition(eggmaster->GetPosition() + offset);
    EXPECT_EQ(eggmaster->TakeDecisionAboutAttack(false), inRange);
  }

  eggmaster->AttackEvent(eggmaster->enemyTarget);
  EXPECT_EQ(Lost(buttorc), eggmaster->attackMinusHP);
  EXPECT_EQ(Lost(buttling), 0);
  // The first slam may have hurt the bat. Resetting it makes the last check count the buttorc's
  // slam alone, which hits the buttling that the eggmaster spared.
  bat->ResetCurrentHP();
  buttorc->AttackEvent(buttorc->enemyTarget);
  EXPECT_EQ(Lost(buttling), buttorc->attackMinusHP);
  EXPECT_EQ(Lost(bat), 0);
}

TEST_F(Kinds, AnEggmasterLaysOnlyBelowItsLimit) {
  ProtectHero();
  const auto eggmaster = Place<Enemy_Eggmaster>("Eggmaster", {1, 0});
  // The brood is filled in by hand, well away from the fight. With all three alive no egg may
  // come; with one dead, exactly one.
  eggmaster->myEggs = {PlaceDummy({-8, 0}), PlaceDummy({-8, 2})};
  eggmaster->myButtlings = {PlaceDummy({-8, 4})};
  // Moving the hero away once the attack has begun gives the eggmaster room to lay. When it walks
  // again, the egg is either there or not coming.
  const auto slamAndStepAway = [&] {
    TimeUntilState(eggmaster, State::Attack);
    game.Teleport(game.Hero()->GetPosition() + Vec2(0, -4));
    TimeUntilState(eggmaster, State::WalkAndAttack);
  };
  slamAndStepAway();
  EXPECT_EQ(Living("ButtcrawlerEgg"), 0);
  // The test leaves the dead buttling in the list, so the limit has to count the living.
  eggmaster->myButtlings.front()->Kill();
  slamAndStepAway();
  ASSERT_EQ(Living("ButtcrawlerEgg"), 1);
  EXPECT_TRUE(game.Find("Enemies/ButtcrawlerEgg")->ignoreDuringChamberSaving);
}

TEST_F(Kinds, AnEggmasterFrozenWhileLayingStaysFrozenAndLaysNothing) {
  ProtectHero();
  const auto eggmaster = Place("Eggmaster", {1, 0});
  TimeUntilState(eggmaster, State::Attack);
  game.Teleport(game.Hero()->GetPosition() + Vec2(0, -4));
  // The freeze must fall inside the laying animation, after it has begun and before an egg exists.
  ASSERT_TRUE(game.RunUntil([&] { return eggmaster->animationFramework->GetCurrentAnimation() == "egg"; }));
  eggmaster->StartFrozen();
  // Outlasts the 4 s run below, so leaving Frozen by then cannot be a normal thaw.
  eggmaster->frozenTime = 10;
  game.Run(4s);
  EXPECT_TRUE(eggmaster->IsIn(State::Frozen));
  EXPECT_FALSE(game.Find("Enemies/ButtcrawlerEgg"));
}

TEST_F(Kinds, AFatorcDozesUntilItIsHitAndKeepsToItsLimit) {
  ProtectHero();
  const Ref<Poop> poop = AddPoop();
  poop->immortal = true;
  const auto fatorc = Place<Enemy_Fatorc>("Fatorc", {3, 0});
  game.Run(4s);
  EXPECT_EQ(Living("Psychopoop"), 0);
  fatorc->Hurt(1, poop);
  EXPECT_TRUE(game.RunUntil([&] { return Living("Psychopoop") == 1; })) << "one hit must wake it";
  // 25 more hits, a second apart, give it plenty of chances to go past the limit. The final count
  // must match the limit exactly.
  for (int hit = 0; hit < 25; ++hit) {
    fatorc->Hurt(1, poop);
    game.Run(1s);
  }
  EXPECT_EQ(Living("Psychopoop"), fatorc->maxSpawnedEnemies);
}

TEST_F(Kinds, ANestBreedsUpToItsLimitAndLeavesAKilledChildWhereItFell) {
  ProtectHero();
  const auto nest = Place<Enemy_BreedingNest>("BreedingNest", {4, 0});
  // Shortened so that the first child is due within 1.2 s and the 15 s run below has time to fill
  // the nest.
  nest->breedingTime = 1;
  ASSERT_TRUE(game.RunUntil([&] { return !nest->breadedEnemies.empty(); }, 1.2s));
  const Ref<Enemy> child = nest->breadedEnemies.front();
  EXPECT_TRUE(child->ignoreDuringChamberSaving);
  child->Kill();
  const Vec2 fellAt = child->GetPosition();
  game.Run(15s);
  EXPECT_EQ(child->GetPosition(), fellAt);
  EXPECT_FALSE(child->IsEnable());
  // The list is full without the killed child, so a dead one gives up its place, and its body
  // stays put instead of being used again.
  EXPECT_EQ(Count(nest->breadedEnemies), nest->maxBreadedEnemies);
  EXPECT_FALSE(Contains(nest->breadedEnemies, child));
}

TEST_F(Kinds, AGhostComesBackOnlyAliveAndCopesWithALostTarget) {
  const auto killed = Place("Poopghost", {4, 0});
  const auto lost = Place("Poopghost", {-4, 0});
  ASSERT_TRUE(game.RunUntil([&] { return killed->IsIn(State::Disappear) && lost->IsIn(State::Disappear); }));
  // Both positions are taken while the ghosts are gone. One then dies and the other loses its
  // target, and neither may be moved by the return that was under way.
  const std::array before{killed->GetPosition(), lost->GetPosition()};
  killed->Kill();
  lost->enemyTarget.Clear();
  TimeUntilState(lost, State::ChamberPatrolIdle);
  game.Step(2);
  EXPECT_THAT(before, testing::ElementsAre(killed->GetPosition(), lost->GetPosition()));
  EXPECT_TRUE(lost->IsEnable());
  EXPECT_FALSE(killed->IsEnable());
}

TEST_F(Kinds, ATapewormInfectsAPoopBeforeItsFirstBlow) {
  const Ref<Poop> poop = AddPoop();
  const auto tapeworm = Place("Tapeworm", {3, 0});
  // Leaves the poop as the target for the tapeworm.
  game.Hero()->SetCanNotBeAttacked();
  TimeUntilState(tapeworm, State::Attack);
  // Checked on entry into Attack: the infection is already there, but no hit point has been lost.
  EXPECT_TRUE(Has(poop, "poisonedtapeworm"));
  EXPECT_EQ(Lost(poop), 0);
}

}  // namespace
}  // namespace grubbin
