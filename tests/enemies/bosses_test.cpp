/*
 * Plays the fights against the two bosses and measures their phases in game time, give or take a
 * few frames. The spider is either placed on open ground, for its attacks, or hatched in its own
 * arena, where the passage and the death scene can be checked. The cyclop is placed by its fixture
 * and begins asleep; Wake and Hit then take it from stage to stage. The hero is mostly protected,
 * so that he outlives the long waits while still being seen and attacked.
 */
#include "chamber_objects/tile_object_helper.h"
#include "enemies/battlefield.h"
#include "enemies/boss_health_bar.h"
#include "enemies/bosses/enemy_boss_cyclop.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "engine/base/time.h"
#include "interface/camera_manager.h"
#include "story/quest_ids.h"
#include "world/tile_object_exit_gate_with_keys.h"

namespace grubbin {
namespace {

class Spider : public Battlefield {
 protected:
  /// Walks into its arena, and returns once it has hatched and the hero can move.
  Ref<Enemy_ButtcrawlerBoss> Hatch() {
    JumpToQuest(QuestId::kTalkWithGate);
    Enter("chamber_wild_gate");
    game.Run(2s);
    EXPECT_TRUE(game.RunUntilPlayable());
    game.Teleport(World::Instance()->GetWorldHelper("BossAppear")->GetPosition() + Vec2(0, 1));
    EXPECT_TRUE(game.RunUntilPlayable());
    // The passage has to be shut at this point, or finding it open after the boss's death would
    // prove nothing.
    EXPECT_FALSE(IsPassageOpen());
    return game.Find<Enemy_ButtcrawlerBoss>("Enemies/BossButtcrawler");
  }

  static bool IsPassageOpen() {
    return World::Instance()->GetExitWith("gate")->state == TileObject_StartExit::State::Open;
  }
  // The death scene is recognised by the blocker it holds on the hero. Once that is gone, the
  // scene is over.
  bool IsDeathShowing() const { return game.Hero()->gameplayBlokcers.Has("boss_killed"); }
};

TEST_F(Spider, ShootsJumpsAndCrushesWhereTheHeroStood) {
  const auto spider = Place<Enemy_ButtcrawlerBoss>("BossButtcrawler", {5, 0});
  const int hearts = Hearts();
  ASSERT_TRUE(game.RunUntil([] { return Bullets() > 0; }));
  // The hero is protected only after this hit, because a protected hero would show no loss. The
  // time measured here is added to the next one, since the 3 seconds to the jump run from the
  // first bullet.
  const float untilHit = game.TimeUntil([&] { return Hearts() < hearts; });
  EXPECT_EQ(Hearts(), hearts - 1);
  ProtectHero();
  EXPECT_NEAR(untilHit + game.TimeUntil([&] { return spider->jumpInProgress; }), 3, kFewFrames);

  ASSERT_TRUE(game.RunUntil([&] { return Clouds() == 1; }));
  // The poison spreads in squares of 1, 3 x 3 = 9 and 5 x 5 = 25 clouds, with 0.3 seconds between
  // them.
  EXPECT_NEAR(game.TimeUntil([&] { return Clouds() == 9; }), 0.3f, kFewFrames);
  EXPECT_NEAR(game.TimeUntil([&] { return Clouds() == 25; }), 0.3f, kFewFrames);
  // The spider comes down where the hero is at this moment, so the spot is noted before he is
  // moved out of the way.
  const Vec2 spot = game.Hero()->GetPosition();
  EXPECT_NEAR(game.TimeUntil([&] { return spider->GetPosition() == spot; }), 2, kFewFrames);

  const Ref<Enemy> bystander = PlaceDummy({1, 0});
  game.Teleport(spot + Vec2(0, -6));
  // The crushed area is wider than it is high: 4.9 to the side is still hit, while upwards 3.7 is
  // hit and 3.8 is not. The bystander is close by but loses nothing, being an enemy itself.
  const std::array offsets{Vec2(-4.9f, 0), Vec2(0, 3.7f), Vec2(0, 3.8f)};
  const std::array poops{AddPoop(), AddPoop(), AddPoop()};
  // Besides testing for the landing, this puts the poops back in place at each check, so that they
  // lie exactly at their offsets when the blow falls.
  const auto landed = [&] {
    for (std::size_t i = 0; i < poops.size(); ++i) {
      poops[i]->StopMove();
      poops[i]->SetPosition(spot + offsets[i]);
    }
    return !spider->jumpAboveGroundInProgress;
  };
  for (const Ref<Poop>& poop : poops) poop->SetSpeedMultiplier("test", 0);
  EXPECT_NEAR(game.TimeUntil(landed), 4.5f - 10 * kFrameTime, kFewFrames);
  EXPECT_THAT((std::array{Lost(poops[0]), Lost(poops[1]), Lost(poops[2]), Lost(bystander)}),
              testing::ElementsAre(spider->attackMinusHP, spider->attackMinusHP, 0, 0));
  TimeUntilState(spider, State::WalkAndAttack);
}

TEST_F(Spider, ItsDeathOpensThePassageAndLetsGoOfTheHero) {
  const auto spider = Hatch();
  ProtectHero();
  TimeUntilState(spider, State::AwareOfTarget);
  const Ref<BossHealthBar> bar = BossHealthBar::Instance();
  // A quarter of the health is taken, so the bar must stand at 0.75.
  spider->Hurt(spider->hp / 4);
  game.Run(0.2s);
  EXPECT_FLOAT_EQ(bar->progress, 0.75f);
  bar->Hide("wheel");
  EXPECT_FALSE(bar->meshBarSceneObject->IsActiveSelf());
  bar->Show("wheel");
  EXPECT_TRUE(bar->meshBarSceneObject->IsActiveSelf());

  Slay(spider);
  EXPECT_TRUE(IsDeathShowing());
  EXPECT_FALSE(bar->IsVisible());
  // The boss does not count as dead at the last blow but more than 3.4 seconds later, and by then
  // the passage must be open.
  EXPECT_GT(game.TimeUntil([&] { return spider->dead; }), 3.4f);
  EXPECT_TRUE(IsPassageOpen());
  ASSERT_TRUE(game.RunUntil([&] { return !IsDeathShowing() && !CameraManager::Instance()->IsInMove(); }, 20s));
  EXPECT_TRUE(game.Hero()->IsInputEnabled());
  EXPECT_FALSE(TileObject::IsActorPlaying(spider));
}

TEST_F(Spider, KilledInTheAirItDiesOnTheGround) {
  ProtectHero();
  const auto spider = Place<Enemy_ButtcrawlerBoss>("BossButtcrawler", {5, 0});
  // The jump lifts the mesh and not the object, so height is read from the mesh's local position.
  // After a death in the air it must return to exactly this value.
  const Vec2 standing = spider->meshSceneObject->LocalPosition();
  ASSERT_TRUE(game.RunUntil([&] { return spider->meshSceneObject->LocalPosition().y > standing.y + 5; }, 15s));
  spider->Kill();
  game.Run(3s);
  EXPECT_EQ(spider->meshSceneObject->LocalPosition(), standing);
}

class SpiderOutlivesHero : public Spider, public testing::WithParamInterface<float> {};

TEST_P(SpiderOutlivesHero, ThePassageOpensAllTheSame) {
  const auto spider = Hatch();
  // The parameter is the time between the boss's last blow and the hero's death. Zero means that
  // the hero dies first.
  if (GetParam() == 0) game.Hero()->PlayerDead();
  spider->Kill();
  game.Run(GameTime(GetParam()));
  if (GetParam() > 0) game.Hero()->PlayerDead();
  ASSERT_TRUE(game.RunUntil([&] { return !IsDeathShowing(); }));
  EXPECT_TRUE(spider->dead);
  EXPECT_TRUE(IsPassageOpen());
  // The scene had to end without a living hero. Once he is revived, the camera must come to rest
  // as well.
  game.Hero()->ReanimatePlayer();
  EXPECT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsInMove(); }));
}

// Covers a hero who dies before the blow, right after it, and late in a death scene that lasts
// over 3.4 seconds.
INSTANTIATE_TEST_SUITE_P(SecondsAfterTheLastBlow, SpiderOutlivesHero, testing::Values(0.0f, 0.1f, 3.0f));

class Cyclop : public Battlefield {
 protected:
  void Wake() {
    ProtectHero();
    // Just inside the waking distance of 8, where the boss must start at once.
    game.Teleport(cyclop->GetPosition() + Vec2(7.99f, 0));
    ASSERT_TRUE(cyclop->launched);
    TimeUntilState(cyclop, State::WalkAndAttack);
  }

  // The pause after each blow lets the boss react before the next one falls.
  void Hit(int blows) {
    for (int i = 0; i < blows; ++i) {
      cyclop->Hurt(kBlow);
      game.Run(0.2s);
    }
  }

  bool Shows(std::string_view name) const { return cyclop->animationFramework->GetCurrentAnimation() == name; }

  // Initialised after the base class's game, which Place needs, so the boss is there before a test
  // body begins.
  Ref<Enemy_BossCyclop> cyclop = Place<Enemy_BossCyclop>("BossCyclop", {0, -7});
};

TEST_F(Cyclop, SleepsUntilTheHeroIsNearerThanEight) {
  game.Teleport(cyclop->GetPosition() + Vec2(8.001f, 0));
  game.Run(1s);
  EXPECT_FALSE(cyclop->launched || cyclop->IsEnable());
  Wake();
  EXPECT_TRUE(cyclop->IsEnable() && game.Hero()->IsInputEnabled() && BossHealthBar::Instance()->IsVisible());
  EXPECT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsInMove(); }));
}

TEST_F(Cyclop, TheSeventhBlowBringsItDownToVomitFourRings) {
  Wake();
  Hit(6);
  EXPECT_EQ(cyclop->stage, Enemy_BossCyclop::Stage::Flying);
  Hit(1);
  ASSERT_TRUE(game.RunUntil([&] { return Shows("stunned"); }));
  EXPECT_FALSE(cyclop->isFlying);
  EXPECT_NEAR(game.TimeUntil([&] { return Shows("vomit"); }), 1, kFewFrames);

  game.Teleport(cyclop->GetPosition() + Vec2(4, 1.2f));
  // A ring is recognised by the range of its bullets. The wait ends with the first bullet of a
  // range, so the whole ring must start together for the count to match.
  for (const auto& [range, count] : {std::pair{5.0f, 4}, {9.0f, 8}, {14.0f, 12}, {20.0f, 20}}) {
    const auto inWave = [range] {
      return std::ranges::count_if(*Bullet::bulletsActive,
                                   [range](auto bullet) { return bullet->maxDistance == range; });
    };
    ASSERT_TRUE(game.RunUntil([&] { return inWave() > 0; }));
    EXPECT_EQ(inWave(), count);
    // By the second ring the 4 bullets of the first have ended, leaving 5 clouds each. If they
    // shared one end point, the clouds would not add up to 20.
    if (count == 8) EXPECT_EQ(Clouds(), 4 * 5) << "each bullet of the first ring reports its own point";
  }
  EXPECT_TRUE(game.RunUntil([&] { return cyclop->isFlying; }));
}

TEST_F(Cyclop, ALongChaseTiresItOut) {
  Wake();
  // Unable to move, it cannot reach the hero, so its flying time runs out and it lands without a
  // single blow.
  cyclop->walkSpeed = 0;
  EXPECT_NEAR(game.TimeUntil([&] { return Shows("fly_end"); }, 15s), cyclop->flyingTime, kFewFrames);
  EXPECT_TRUE(game.RunUntil([] { return Bullets() > 0; }));
}

TEST_F(Cyclop, DefeatedOnTheGroundItFiresNoMoreAndCriesForGood) {
  Wake();
  Hit(7);
  ASSERT_TRUE(game.RunUntil([&] { return Shows("vomit"); }));
  Slay(cyclop);
  // This wait is meant to run out: for 8 seconds no bullet may appear and the crying may not give
  // way to another animation.
  EXPECT_FALSE(game.RunUntil([&] { return Bullets() > 0 || !Shows("crying"); }, 8s));
  EXPECT_FALSE(BossHealthBar::Instance()->IsVisible());

  Enter("battlefield");
  // The chamber has been rebuilt, so the boss must be looked up again. It has to come back dead
  // from its stored form.
  cyclop = game.Find<Enemy_BossCyclop>("Enemies/BossCyclop");
  game.Run(0.5s);
  EXPECT_TRUE(cyclop->dead && Shows("crying"));
}

}  // namespace
}  // namespace grubbin
