/*
 * Asks IsStandAround who stands near the hero and checks which enemies the options keep, and that
 * the result can hurt him. Each test starts from the fixture's paused arena with two enemies at
 * unequal distances.
 */
#include "core/area_query.h"

#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "hero/player.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

using Globals::IsStandAround;
using Globals::OptimizationType;
using testing::ElementsAre;
using testing::IsEmpty;

// The farther enemy is placed first, so "first" and "closest" have different answers and cannot be
// mistaken for each other.
class AreaQuery : public testing::Test {
 protected:
  AreaQuery() {
    game.Hero()->AddPauseGameplayBlocker("test");
    far = game.Place<Enemy>("Enemies/Buttling", {-3, 0});
    near = game.Place<Enemy>("Enemies/Buttling", {2, 0});
  }

  Playtest game{{.chamber = "arena"}};
  // Initialised from the hero, so it has to stay declared after the game.
  Vec2 centre = game.Hero()->GetPosition();
  Ref<Enemy> far;
  Ref<Enemy> near;
};

TEST_F(AreaQuery, TheOptimisationDecidesWhatIsKept) {
  const auto found = [&](OptimizationType type) {
    return IsStandAround({}, centre, 5, {.lookForEnemies = true, .optimization = type});
  };
  // ElementsAre minds the order too: the enemies come back as they were placed, not by distance.
  EXPECT_THAT(found(OptimizationType::AllInstances).enemies, ElementsAre(far, near));
  EXPECT_THAT(found(OptimizationType::FirstInstanceOnly).enemies, ElementsAre(far));
  EXPECT_THAT(found(OptimizationType::OneClosestInstanceOnly).enemies, ElementsAre(near));
  EXPECT_THAT(found(OptimizationType::InstancesNotNeeded).enemies, IsEmpty());
  // Without instances the list stays empty, yet the query still tells that someone is there.
  EXPECT_TRUE(found(OptimizationType::InstancesNotNeeded).IsAnyStand());
}

TEST_F(AreaQuery, TheAskerTheDeadTheIdleAndTheHiddenAreLeftOut) {
  EXPECT_THAT(IsStandAround(near, centre, 5, {.lookForEnemies = true}).enemies, ElementsAre(far));
  EXPECT_FALSE(IsStandAround({}, centre, 5, {.lookForEnemies = true, .enemiesStandsOnIdle = false}).IsAnyStand());

  const Ref<Node> wall = Node::Create("wall");
  wall->SetLayer(8);
  // The wall is 0.2 wide around x = 1.2 from the centre, which puts it before the enemy at 2 and
  // leaves the way to the one at -3 open.
  wall->SetPosition(centre + Vec2(1.2f, 0));
  wall->AddComponent<BoxCollider>()->SetSize({0.2f, 4});
  const Globals::AreaQuery inSight{
      .lookForEnemies = true, .rangeTestType = Globals::RangeTestType::TryRaycast, .fromPlayer = true};
  EXPECT_THAT(IsStandAround({}, centre, 5, inSight).enemies, ElementsAre(far));
  // The wall still hides the near enemy, so the death of the far one leaves nobody to find.
  far->dead = true;
  EXPECT_FALSE(IsStandAround({}, centre, 5, inSight).IsAnyStand());
}

TEST_F(AreaQuery, AHeroWhoWasOnlyFlaggedIsStillHurt) {
  // With both enemies switched off, the query is what costs the hero his hearts.
  far->GetNode().SetActive(false);
  near->GetNode().SetActive(false);
  game.Hero()->RemovePauseGameplayBlocker("test");
  const int before = game.Hero()->GetHeartsHalves();
  // The query keeps no instances, so the hurting has to work from the flag alone. The blow of 2
  // takes two halves: from 6 halves he would be left with 4.
  IsStandAround({}, centre, 1, {.lookForPlayer = true, .optimization = OptimizationType::InstancesNotNeeded})
      .HurtOnStanding(2, 0, "", {});
  game.Run(0.5s);
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), before - 2);
}

}  // namespace
}  // namespace grubbin
