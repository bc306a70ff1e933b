/*
 * Plays short scenes with crates, poops, walkers and enemies, and checks how objects are hurt,
 * die, move, block cells and come back from their pool. Each test starts a Playtest in a room
 * drawn as text, acts on the objects directly or by taps, and lets game time pass with Run,
 * RunUntil or TimeUntil. Some effects must show at once and others only after time has passed, so
 * where a test waits is part of what it checks.
 */
#include "economy/upgrade_shop_screen.h"
#include "economy/upgrade_slot.h"
#include "engine/render/sprite_renderer.h"
#include "hero/poop.h"
#include "interface/big_particle.h"
#include "story/quest_manager.h"
#include "test_chambers.h"
#include "world/state_machine_engine.h"
#include "world/tile_object_animations.h"
#include "world/tile_object_collider.h"
#include "world/tile_object_interface.h"

namespace grubbin {
namespace {

constexpr int kRightTop = 1;

const TestFiles::value_type kWalkerFile{"Elements/Tests/Walker.yaml", R"(
layer: 11
components:
  TileObject: {isMoving: true, distanceAroundMe: 0.35}
  Body: {mass: 5, linearDrag: 60}
children:
  Collider: {components: {CircleCollider: {radius: 0.3}}}
)"};

// A move takes a node as its target, not a position, so a bare position needs a node of its own
// under the shared parent.
Ref<Node> PointAt(Vec2 position) {
  const Ref<Node> point = Node::Create("point", TileObject::GetTargetPointsParentTransform());
  point->SetPosition(position);
  return point;
}

/// What the arrival action was told.
std::optional<bool> Walk(Playtest& game, Ref<TileObject> walker, Vec2 target) {
  // Stays empty if the action is not called, which equals neither true nor false and so fails
  // either expectation.
  std::optional<bool> reached;
  walker->TileObjectMove(PointAt(target), {.onArrive = [&reached](bool pathExists) { reached = pathExists; }});
  std::ignore = game.RunUntil([walker] { return !walker->IsInMove(); });
  // The action writes to a local of this function, so the move has to be over before the return,
  // even if the wait ran out.
  walker->StopMove();
  return reached;
}

TEST(TileObjects, OneTapSendsTheNearerPoopAroundAWallAndTheFreedCornersTurnRound) {
  Playtest game(InRoom("........./...W...../@..WWx.../...W...../........."));
  const Ref<TileObject> far = game.AddPoop(kPoop);
  const Ref<TileObject> near = game.AddPoop(kPoop);
  game.Run(1s);
  far->SetPosition(CellCentre(-4, -2));
  near->SetPosition(CellCentre(-2, 0));
  const Ref<TileObject> crate = game.Find(kCrate);
  const Ref<TileObjectCollider> wall = World::GetTileAtPosition(CellCentre(0, 0))->tileObjectCollider;
  // The cells above the wall and to its upper right are free, so the crate at (1, 0) is all that
  // keeps this corner square.
  EXPECT_FALSE(wall->IsCornerRound(kRightTop));

  game.Tap(crate);
  EXPECT_THAT(crate->poopsAttackingMe, testing::ElementsAre(near));
  ASSERT_TRUE(game.RunUntil([crate] { return crate->dead; }));
  // The poop started at column -2, left of the walls. Being past the centre of column -1 shows
  // that it went round them.
  EXPECT_GT(near->GetPosition().x, CellCentre(0, 0).x - World::tileSize);
  EXPECT_TRUE(wall->IsCornerRound(kRightTop));
  EXPECT_FALSE(crate->tileParent->IsBlocker());
}

TEST(TileObjects, AWallRoundsTheCornerTowardsABarThatStopsBlockingAndSquaresItWhenItBlocksAgain) {
  // Like a gate: a plain collider that is switched, not a cell-filling block.
  const TestFiles::value_type barFile{"Elements/Tests/Bar.yaml", R"(
layer: 10
components:
  TileObject: {isBlocking: true}
children:
  Collider: {layer: 8, components: {BoxCollider: {size: [1.28, 1.28]}}}
)"};
  Playtest game(InRoom("........./...W...../@..WWb.../...W...../.........", "b: Tests/Bar", {barFile}));
  const Ref<TileObject> bar = game.Find("Tests/Bar");
  const Ref<TileObjectCollider> wall = World::GetTileAtPosition(CellCentre(0, 0))->tileObjectCollider;
  ASSERT_FALSE(wall->IsCornerRound(kRightTop));
  // No time passes between the switch and the check: the neighbouring wall must change its corner
  // within the call.
  bar->SetBlocking(false);
  EXPECT_TRUE(wall->IsCornerRound(kRightTop));
  bar->SetBlocking(true);
  EXPECT_FALSE(wall->IsCornerRound(kRightTop));
}

TEST(TileObjects, OverlappingHurtsKillOnceAfterTheFlashEvenWhenTheAttackerIsGone) {
  Playtest game(InRoom("@.x.x"));
  const Ref<TileObject> victim = game.FindAll(kCrate)[0];
  const Ref<TileObject> attacker = game.FindAll(kCrate)[1];
  int deaths = 0;
  victim->onKilled.Add(victim, [&deaths](Ref<TileObject>) { ++deaths; });

  victim->Hurt(2, attacker);
  game.Run(0.05s);
  // The crate has 1 hit point left of 3. Two hurts of 5 would take it to -9, but hp stops at 0,
  // and the second must not start another death.
  victim->Hurt(5, attacker);
  victim->Hurt(5, attacker);
  attacker->DestroyTileObjectFromWorld();
  EXPECT_EQ(victim->hp, 0);
  // The time counts from here, after the last hurts. Until then hp is 0 while dead is still false,
  // so code that looks for dead objects cannot go by hp.
  EXPECT_NEAR(game.TimeUntil([victim] { return victim->dead; }), 0.12f, 0.03f);
  game.Run(1s);
  EXPECT_EQ(deaths, 1);
}

TEST(TileObjects, APoopAddsTheWholePartOfItsUpgrade) {
  Playtest game(InRoom("@.x"));
  const Ref<TileObject> poop = game.AddPoop(kPoop);
  // A hurt of 1 becomes 2, since 1.9 adds 1. The crate goes from 3 to 1 and then to 0; rounding up
  // would empty it at the first hurt.
  UpgradeShopScreen::Instance()->GetUpgradeSlot("ApoopAttack")->valuePerLevel[0] = 1.9f;
  for (const int left : {1, 0}) {
    game.Find(kCrate)->Hurt(1, poop);
    EXPECT_EQ(game.Find(kCrate)->hp, left);
  }
}

TEST(TileObjects, EachStrikeHitsOnceAndAPauseHoldsTheNext) {
  Playtest game(InRoom("@...x"));
  const Ref<TileObjectAnimations> attacks = game.AddPoop(kPoop)->attackAnimations;
  game.Run(2s);
  GameplayTarget target;
  target.SetTileObject(game.Find(kCrate));
  int hits = 0;
  attacks->StartAttackingAnimation(
      target, {.attackInterval = 0.5f, .attackEvent = [&hits](GameplayTarget&) { ++hits; }, .attackCount = 3});

  game.TimeUntil([&hits] { return hits == 1; });
  game.Hero()->AddPauseGameplayBlocker("test");
  // Five seconds would hold ten intervals of 0.5, so a strike that ignored the pause would show.
  game.Run(5s);
  EXPECT_EQ(hits, 1);
  game.Hero()->RemovePauseGameplayBlocker("test");
  game.TimeUntil([attacks] { return !attacks->IsAttackingAnimationInProgress(); });
  // The pause costs no strikes: the remaining two follow, and the animation then ends by itself.
  EXPECT_EQ(hits, 3);
}

TEST(TileObjects, HurtsDuringAPauseAreDroppedUnlessSilentAndSpareTheImmortal) {
  Playtest game(InRoom("@.x"));
  const Ref<TileObject> crate = game.Find(kCrate);
  game.Hero()->AddPauseGameplayBlocker("test");
  crate->Hurt(1);
  EXPECT_EQ(crate->hp, 3);
  // The third argument makes the hurt silent, which lets it through the pause. Immortality stops
  // even a silent one.
  crate->Hurt(1, {}, true);
  EXPECT_EQ(crate->hp, 2);
  crate->immortal = true;
  crate->Hurt(9, {}, true);
  EXPECT_EQ(crate->hp, 2);
  crate->immortal = false;
  game.Hero()->RemovePauseGameplayBlocker("test");
  game.Run(1s);
  // A hurt refused during the pause must be lost, not kept for later, so hp is read again after a
  // second of play.
  EXPECT_EQ(crate->hp, 2) << "a hurt in the pause came after it";
}

TEST(TileObjects, OneThatReturnsFromItsPoolStartsAfresh) {
  Playtest game(InRoom("@...."));
  const Ref<TileObject> crate = game.Place(kCrate, {2, 0});
  crate->Hurt(1);
  crate->StartThrillingOnHurt();
  // The effects of the hurt and the thrill need to be under way when the crate is destroyed, or
  // the checks for leftovers below would prove little.
  game.Step(2);
  crate->DestroyTileObjectFromWorld();
  EXPECT_FALSE(World::GetTileAtPosition(CellCentre(0, 0))->IsBlocker());

  // Getting the same object back is a condition for the rest: a new crate would pass the checks
  // without any reset.
  ASSERT_EQ(game.Place(kCrate, {3, 0}), crate);
  EXPECT_EQ(crate->hp, 3);
  EXPECT_EQ(crate->GetSpriteRenderer()->hurted, 0);
  EXPECT_EQ(crate->meshTransform->LocalRotation(), 0);
  // Setting up again must not add a second interface beside the one from the first life.
  EXPECT_EQ(crate->GetNode().GetComponentsInChildren<TileObjectInterface>().size(), 1);
  EXPECT_EQ(game.FindAll(kCrate).size(), 1);
}

TEST(Movement, TellsWhetherARealPathLedThere) {
  Playtest game(InRoom("@.W..W./..W..W./.....W.", "", {kWalkerFile}));
  // The points' parent has to be found again in every new scene.
  TileObject::GetTargetPointsParentTransform();
  Travel(game, "room");
  ASSERT_TRUE(TileObject::GetTargetPointsParentTransform());
  const Ref<TileObject> walker = game.Place("Tests/Walker", {1, 0});

  EXPECT_EQ(Walk(game, walker, CellCentre(0, 1)), true);
  EXPECT_LT(Distance(walker->GetPosition(), CellCentre(0, 1)), 0.15f);
  // Column 3 lies behind walls from top to bottom. The walker still goes as near as it can, to (1,
  // 0), and reports false.
  EXPECT_EQ(Walk(game, walker, CellCentre(3, 0)), false);
  EXPECT_EQ(walker->tileParent, World::GetTileAtPosition(CellCentre(1, 0)));

  // The point lies 0.05 from the wall's face, but the walker's collider has a radius of 0.3, so
  // its centre cannot get there. Coming as close as the wall allows has to count as arriving.
  const Vec2 besideTheWall = CellCentre(0, 1) - Vec2(World::tileSize / 2 - 0.05f, 0);
  EXPECT_EQ(Walk(game, walker, besideTheWall), true);
}

TEST(Movement, AMoverOffTheGridIsStoredOnce) {
  Playtest game(InRoom("@....", "", {kWalkerFile}));
  const Ref<TileObject> walker = game.Place("Tests/Walker", {1, 0});
  // The first position is 30 cells above a room of one row, the second back inside. Leaving and
  // returning must not enter the walker twice in the stored chamber.
  walker->SetPosition(CellCentre(0, 30));
  walker->SetPosition(CellCentre(2, 0));
  EXPECT_EQ(WorldGenerator::HoManyTileObjects(*World::Instance()->GenerateChamberLow(), "Tests/Walker"), 1);
}

TEST(TileObjects, RapidTapsOnAnEnemyLetItsAttackerStrikeAndStillCallTheOthersOver) {
  Playtest game(InRoom("......./...@.../......."));
  const Ref<TileObject> first = game.AddPoop(kPoop);
  game.Run(1s);
  const Ref<TileObject> enemy = game.Place("Enemies/Buttorc", {2, 0});
  // With its state machine off the enemy takes no actions of its own, so the taps alone drive the
  // scene.
  enemy->myStateMachineEngine->SetEnabled(false);
  // Fifteen taps at 0.2 seconds make three seconds. If each tap started the attack anew, no strike
  // might ever land.
  for (int tap = 0; tap < 15; ++tap) {
    enemy->OnTouchUp(1);
    game.Run(0.2s);
  }
  EXPECT_LT(enemy->hp, enemy->GetStartHP());

  const Ref<Poop> second = game.AddPoop(kPoop)->myPoop;
  // The second poop is busy with a crate, so the tap has to draw it away while the first stays on
  // the enemy.
  ASSERT_TRUE(second->AttackTileObject(game.Place(kCrate, {-3, 0})));
  enemy->OnTouchUp(1);
  EXPECT_THAT(enemy->poopsAttackingMe, testing::ElementsAre(first, second));
}

struct KillCounter : Quest {
  void OnKillQuest(Ref<TileObject>) override { ++kills; }

  int kills = 0;
};

TEST(TileObjects, ADeathIsReportedOnceAndScattersParticlesAndAStoredOneDoesNeither) {
  Playtest game(InRoom("@.x.x"));
  const Ref<KillCounter> quest = Node::Create("99_Counter")->AddComponent<KillCounter>();
  *QuestManager::currentQuest = quest;
  const auto particles = [] {
    // Particles not in use are left out, so the count covers those of the current burst.
    return std::ranges::count_if(Stage::FindAllOfType<BigParticle>(), [](const Ref<BigParticle>& particle) {
      return particle->inUse && particle->elementId == "Particles/Denominator";
    });
  };
  // A stored death must leave the quest alone as well; the count of 1 further down covers both
  // crates.
  game.FindAll(kCrate)[0]->Kill({}, kStoredDeath);
  EXPECT_EQ(particles(), 0);
  for (int again = 0; again < 2; ++again) game.FindAll(kCrate)[1]->Kill();
  EXPECT_EQ(quest->kills, 1);
  // One death scatters 3 to 5 particles. Two would give at least 6, so the upper bound also
  // catches a repeat.
  EXPECT_THAT(particles(), testing::AllOf(testing::Ge(3), testing::Le(5)));
}

}  // namespace
}  // namespace grubbin
