/*
 * Plays traps, poison clouds, spikes, thorns, eggs, falling wax and water in small chambers and
 * checks what they do to the hero, to enemies and to their tiles. A test sets up a Playtest,
 * places objects by id, then lets game time pass with Run, RunUntil or TimeUntil before it looks
 * at the result. TimeUntil counts from the moment it is called, so waits that follow one another
 * add up and the order of a test's steps matters. What is compared with its earlier self, such as
 * hearts or a colour, is read before the hazard acts.
 */
#include "chamber_objects/hazards/tile_object_butttrap.h"
#include "chamber_objects/hazards/water.h"
#include "chamber_objects/tile_object_boss_ear_bullet.h"
#include "chamber_objects/tile_object_enemy_egg.h"
#include "chamber_objects/tile_object_poison_cloud.h"
#include "chamber_objects/tile_object_trap_spikes.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "support/game/yard.h"
#include "world/tile_object_modificators.h"

namespace grubbin {
namespace {

const std::string kTrap = "Enemies/Butttrap";
const std::string kCloud = "Enviro_Ground/PoisonCloud";

// The waits form one timeline from the explosion: the first cloud at 1 s, the fifth at 1.3 s, the
// hero poisoned at 2 s, a second trap at 4.3 s and the last cloud gone at 5.7 s. A change to one
// duration in the game can therefore shift the waits after it too.
TEST(ExplodingTrap, BurstsIntoFiveCloudsThatPoisonForAWhile) {
  Playtest game({.chamber = "arena"});
  const Ref<TileObject_Butttrap> trap = game.Place<TileObject_Butttrap>(kTrap, {3, 0});
  const Ref<TileObject> hay = game.Place("Enviro_Blockers/FenceHay", {4, 0});
  // With both flags set, the hay that the poison reaches gives way to a new trap: the count of
  // traps becomes two and the hay is no longer in use.
  hay->canBeInfectedByPoisonCloud = hay->createButttrapOnInfectedTileObject = true;
  const auto clouds = [&] { return game.FindAll(kCloud).size(); };

  game.Teleport(trap->GetPosition() - Vec2(0.9f, 0));
  ASSERT_TRUE(game.RunUntil([&] { return trap->GetState() == TileObject_Butttrap::State::Explosion; }, 0.2s));
  EXPECT_NEAR(game.TimeUntil([&] { return clouds() == 1; }), 1, 0.1f);
  EXPECT_NEAR(game.TimeUntil([&] { return clouds() == 5; }), 0.3f, 0.04f);
  EXPECT_NEAR(game.TimeUntil([&] { return game.Hero()->tileObjectModificators->ContainsId("poisonedhurts"); }), 0.7f,
              0.08f);
  game.Hero()->HealPlayer();
  EXPECT_NEAR(game.TimeUntil([&] { return game.FindAll(kTrap).size() == 2; }), 2.3f, 0.08f);
  EXPECT_FALSE(hay->inUse);
  EXPECT_NEAR(game.TimeUntil([&] { return clouds() == 0; }), 1.4f, 0.1f);
}

TEST(ExplodingTrap, ThawsAfterAFreezeAndMakesNoCloudWhenSmashedInTime) {
  Playtest game({.chamber = "arena"});
  SetUpgradeValue("FartFreeze", 2);
  const Ref<TileObject_Butttrap> trap = game.Place<TileObject_Butttrap>(kTrap, {3, 0});
  trap->StartFrozen();
  game.Teleport(trap->GetPosition());
  EXPECT_NEAR(game.TimeUntil([&] { return trap->GetState() == TileObject_Butttrap::State::Explosion; }), 2, 0.1f);
  // The blow must land in the second between the explosion's start and its first cloud. The run of
  // 2 s then goes well past the moment when a cloud would have appeared.
  trap->Hurt(1000);
  game.Run(2s);
  EXPECT_TRUE(trap->dead);
  EXPECT_FALSE(game.Find(kCloud));
}

TEST(ExplodingTrap, IsSetOffFromAfarByAnEnemysBlowButNotByAPoops) {
  Playtest game({.chamber = "arena", .squad = {kBasicPoop}});
  const Ref<TileObject_Butttrap> trap = game.Place<TileObject_Butttrap>(kTrap, {4, 0});
  // The blow that must do nothing comes first, as the second one leaves the trap exploding. No
  // time passes between a blow and its check, so Hurt itself has to change the state.
  trap->Hurt(1, game.Hero()->myPoops[0]);
  EXPECT_EQ(trap->GetState(), TileObject_Butttrap::State::Idle);
  trap->Hurt(1, game.Place(kSandbag, {-3, 0}));
  EXPECT_EQ(trap->GetState(), TileObject_Butttrap::State::Explosion);
}

TEST(PoisonCloud, SparesItsMakerAndIsProlongedByASecondRequest) {
  Playtest game({.chamber = "arena"});
  const Ref<TileObject> maker = game.Place(kSandbag, {4, 0});
  const Ref<TileObject> other = game.Place(kSandbag, {4, 0});
  const Vec2i cell = maker->tileParent->GetCell();
  TileObject_PoisonCloud::CreateCloudAt(cell.x, cell.y, maker);
  TileObject_PoisonCloud::CreateCloudAt(cell.x, cell.y, maker, 3);
  game.Run(5.5s);
  // A single cloud after 5.5 s shows two things: the second request added none, and the first has
  // not run out, though a trap's clouds are all gone 4.7 s after the first of them appears.
  EXPECT_EQ(game.FindAll(kCloud).size(), 1);
  EXPECT_TRUE(other->tileObjectModificators->ContainsId("poisonedhurts"));
  EXPECT_FALSE(maker->tileObjectModificators->ContainsId("poisonedhurts"));
}

TEST(Spikes, IgnoreAnIdleEnemyButStrikeItOnceWhenTheHeroSetsThemOff) {
  Playtest game({.chamber = "arena"});
  const auto spikes = game.Place<TileObject_TrapSpikes>("Enemies/TrapSpikes", {3, 0});
  const Ref<TileObject> enemy = game.Place(kSandbag, {3, 0});
  const int hearts = game.Hero()->GetHeartsHalves();
  game.Run(1s);
  ASSERT_EQ(spikes->GetState(), TileObject_TrapSpikes::State::Waiting);

  game.Teleport(spikes->GetPosition());
  // Just long enough for one strike, its delay and its hurting time, so that the exact losses
  // below also rule out a second hit.
  game.Run(GameTime(spikes->hurtingDelay + spikes->hurtingTime));
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), hearts - 1);
  EXPECT_EQ(enemy->hp, enemy->startHp - spikes->attackMinusHP);
}

TEST(Thorns, PrickWhoeverStandsInThem) {
  Playtest game({.chamber = "arena"});
  const int hearts = game.Hero()->GetHeartsHalves();
  const Ref<TileObject> enemy = game.Place(kSandbag, {0, 0});
  game.Place("Enviro_Ground/Thorns", {0, 0});
  game.Run(0.6s);
  // Exactly one half heart: a second prick of the hero within 0.6 s would fail here, while the
  // enemy may lose any amount.
  EXPECT_EQ(game.Hero()->GetHeartsHalves(), hearts - 1);
  EXPECT_LT(enemy->hp, enemy->startHp);
}

TEST(Egg, HatchesOnlyInSightAndOnlyIfItIsLeftWhole) {
  const std::string id = "Enemies/ButtcrawlerEgg";
  Playtest game(Yard("e: " + id, {"..W.....", ".eW.@...", "..W....."}));
  // Looked up before the other two eggs are placed, while it is the only one of this id. The
  // column of W stands between it and the hero.
  const Ref<TileObject_EnemyEgg> hidden = game.Find<TileObject_EnemyEgg>(id);
  const Ref<TileObject_EnemyEgg> smashed = game.Place<TileObject_EnemyEgg>(id, {2, 1});
  const Ref<TileObject_EnemyEgg> egg = game.Place<TileObject_EnemyEgg>(id, {2, 0});
  // The smashed egg holds the same three enemies, so if it hatched as well there would be six
  // sandbags and not three.
  egg->enemiesToHatch = smashed->enemiesToHatch = std::vector(3, Resources::Load<Enemy>("Elements/" + kSandbag));
  smashed->Hurt(1000);

  EXPECT_NEAR(game.TimeUntil([&] { return egg->dead; }), 3, 0.1f);
  ASSERT_EQ(game.FindAll(kSandbag).size(), 3);
  for (const Ref<TileObject>& hatchling : game.FindAll(kSandbag)) {
    EXPECT_NEAR(Distance(hatchling->GetPosition(), egg->GetPosition()), 0.4f, 0.01f);
  }
  EXPECT_EQ(hidden->phaseOfHatching, TileObject_EnemyEgg::PhaseOfHatching::Waiting);
}

TEST(Egg, HopsToAFreeTileOrStaysWhereThereIsNone) {
  const std::string id = "Enemies/ButtcrawlerEgg";
  Playtest game(Yard("e: " + id, {"eWWe.WW@"}));
  const std::vector<Ref<TileObject>> eggs = game.FindAll(id);
  // Worked out before the eggs drop, from where they start. The first has no free tile beside it
  // and must stay; the second has one on its right, a tile's width away.
  const std::array<Vec2, 2> landings{eggs[0]->GetPosition(), eggs[1]->GetPosition() + Vec2(World::tileSize, 0)};
  for (const Ref<TileObject>& egg : eggs) egg.As<TileObject_EnemyEgg>()->DropEgg();
  game.Run(1s);
  for (std::size_t i = 0; i < landings.size(); ++i) {
    EXPECT_LT(Distance(eggs[i]->GetPosition(), landings[i]), 0.01f) << i;
    // The egg must also belong to the tile it landed on, not only be drawn there.
    EXPECT_EQ(eggs[i]->tileParent, World::GetTileAtPosition(landings[i])) << i;
  }
}

TEST(EarWax, FallsAfterItsWarningHurtsInAnEllipseAndLeavesTheWorld) {
  const std::string id = "Enviro_Special/BossEarBullet";
  Playtest game({.chamber = "arena"});
  const int hearts = game.Hero()->GetHeartsHalves();
  // The same distance of 1.9 misses along y and hits along x, which a circle could not do. The
  // miss goes first, since both rounds compare with the hearts counted before the loop.
  for (const auto& [offset, hits] : {std::pair{Vec2(0, 1.9f), false}, {Vec2(1.9f, 0), true}}) {
    const auto wax = World::Instance()
                         ->CreateTileObjectIngame(game.Hero()->GetPosition() + offset, id)
                         .As<TileObject_BossEarBullet>();
    const int loss = hits ? wax->attackMinusHPForPlayer : 0;
    wax->ChangeState(TileObject_BossEarBullet::State::Fall);
    game.Run(3.3s);
    EXPECT_EQ(game.Hero()->GetHeartsHalves(), hearts);
    game.Run(2s);
    EXPECT_EQ(game.Hero()->GetHeartsHalves(), hearts - loss);
    EXPECT_FALSE(game.Find(id));
  }
}

TEST(Water, EachBasketFoulsItsOwnAndAllOfThemTheWell) {
  // Objects are made from left to right, so one basket has a water before it and another after it.
  Playtest game(
      Yard("a: {id: Enviro_Ground/Water, waterTag: a}, A: {id: Enviro_Blockers/SocksBasket, myWaterTag: a}, "
           "b: {id: Enviro_Ground/Water, waterTag: b}, B: {id: Enviro_Blockers/SocksBasket, myWaterTag: b}, "
           "w: {id: Enviro_Ground/Water, waterTag: w_all}",
           {"aAaBbw", "......", "..@..."}));
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(QuestId::kTalkWithGrosswold));
  // One character for each water, from left to right: '.' where the check holds and 'x' where it
  // does not. The map has four waters, a, a, b and w, so speeds() + tints() gives eight
  // characters, the speeds first.
  const auto looks = [](auto isClean) {
    std::string row;
    for (const auto& water : World::Instance()->GetTileObjectsWith<TileObject_Water>())
      row += isClean(*water) ? '.' : 'x';
    return row;
  };
  const auto speeds = [&] {
    return looks([](const TileObject_Water& water) {
      return water.tileParent->tileSpeedModificator == water.cleanSpeedModificator;
    });
  };
  const auto tints = [&] {
    return looks([](const TileObject_Water& water) { return water.myColor == water.cleanColor; });
  };
  const auto basket = [&](int index) { return game.FindAll("Enviro_Blockers/SocksBasket").at(index); };

  Reenter(game);
  EXPECT_EQ(speeds() + tints(), "xxxxxxxx");
  basket(0)->Kill();
  // The speed of the basket's own two waters is clean at once, but their tint takes about 2.6 s
  // more to clear, hence dots only in the first half.
  EXPECT_EQ(speeds() + tints(), "..xxxxxx");
  EXPECT_NEAR(game.TimeUntil([&] { return tints() == "..xx"; }), 2.6f, 0.06f);
  Reenter(game);
  EXPECT_EQ(speeds() + tints(), "..xx..xx");

  // Index 1 is still the second basket, which relies on FindAll listing the killed one too. With
  // both gone, the water tagged w_all clears as well.
  basket(1)->Kill();
  EXPECT_EQ(speeds(), "....");
  Reenter(game);
  EXPECT_EQ(speeds() + tints(), "........");
}

TEST(Water, ASwampSlowsItsTileFromTheStart) {
  const std::string id = "Enviro_Ground/Swamp";
  Playtest game(Yard("s: " + id, {"@.s"}));
  QuestManager::SetFirstCurrentQuest(QuestManager::GetQuestWith(QuestId::kTalkWithGrosswold));
  Reenter(game);
  const Ref<TileObject_Water> swamp = game.Find<TileObject_Water>(id);
  // Makes sure that the two speeds differ; were they equal, the next check would pass for a swamp
  // that slows nobody.
  EXPECT_LT(swamp->swampSpeedModificator, swamp->cleanSpeedModificator);
  EXPECT_EQ(swamp->tileParent->tileSpeedModificator, swamp->swampSpeedModificator);
}

TEST(Water, CellsFlowIntoOnePoolWhoseLayersAllTakeItsColour) {
  const std::string id = "Enviro_Ground/Water";
  Playtest game(Yard("w: " + id, {"ww.w", "....", "..@."}));
  game.Run(0.1s);
  const auto waters = World::Instance()->GetTileObjectsWith<TileObject_Water>();
  ASSERT_EQ(waters.size(), 3);
  // How far the right edge of the bank lies from the middle of its own cell, which tells a joined
  // pool from a lone one.
  const auto reach = [](const TileObject_Water& water) {
    return water.GetNode().Find<Renderer>("Bank")->Bounds().max.x - water.GetPosition().x;
  };
  EXPECT_GT(reach(*waters[0]), World::tileSize + 0.3f) << "reaches over its neighbour";
  EXPECT_LT(reach(*waters[2]), World::tileSize) << "a lone cell stays a small pool";

  const auto layers = waters[0]->GetNode().Find("Mesh")->GetComponentsInChildren<Renderer>();
  ASSERT_GE(layers.size(), 2);
  // Copied before the water is polluted, as the layer's own colour changes in place.
  const Color shallow = layers.front()->color;
  waters[0]->SetPolluted();
  EXPECT_NE(layers.front()->color, shallow);
  // The polluted blue is a ceiling, so a layer may be darker than it; the small margin allows for
  // rounding.
  for (const auto& layer : layers) EXPECT_LE(layer->color.b, waters[0]->pollutedColor.b + 1e-4f);
}

}  // namespace

}  // namespace grubbin
