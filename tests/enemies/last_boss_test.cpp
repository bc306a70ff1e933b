/*
 * Plays the last boss fight from the arena door to the open exit, and also breaks it off by death,
 * by saving and by coming back later. EnterArena has to come first, then StepPastTrigger, which
 * starts the fight; Meet waits for a part to be ready, and killing it leads to the next. The order
 * is Ear, Eye, Tongue, and the head loses health with each. Conversations can interrupt at many
 * points, so waits that span them go through WatchUntil.
 */
#include "chamber_objects/tile_object_boss_ear_bullet.h"
#include "chamber_objects/tile_object_helper.h"
#include "enemies/battlefield.h"
#include "enemies/boss_health_bar.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "interface/camera_manager.h"
#include "story/quest_ids.h"
#include "world/tile_object_start_exit.h"
#include "world/world_generator.h"

namespace grubbin {
namespace {

class LastBoss : public Battlefield {
 protected:
  // The quest decides what the arena holds, so it is set before the chamber is entered. A failed
  // ASSERT in this helper leaves only the helper; the test itself goes on.
  void EnterArena(std::string_view quest = QuestId::kFindButtdalfInHole) {
    JumpToQuest(quest);
    Enter("chamber_wild_latrine");
    // The wizard calls for help first.
    ASSERT_TRUE(game.SkipConversation());
    ASSERT_TRUE(game.RunUntilPlayable());
  }

  void StepPastTrigger() {
    ProtectHero();
    game.Teleport(World::Instance()->GetWorldHelper("BossTrigger")->GetPosition() + Vec2(0, 0.1f));
  }

  /// Taps through whatever is said on the way.
  [[nodiscard]] bool WatchUntil(const std::function<bool()>& condition) {
    const auto talkOrDone = [&] { return condition() || World::Instance()->IsConversationInProgress(); };
    // The 40 s limit applies to each stretch between conversations, not to the whole wait.
    // Whenever someone speaks, the talk is skipped and the wait starts again; a stretch with
    // neither talk nor success ends the loop.
    while (game.RunUntil(talkOrDone, 40s) && !condition()) {
      if (!game.SkipConversation()) return false;
    }
    return condition();
  }

  /// Returns when its fight has begun.
  Ref<Enemy> Meet(const std::string& part) {
    // A part can exist before the hero may move, so both are required. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value; after a failure the Ref returned may
    // be empty.
    EXPECT_TRUE(WatchUntil([&] { return Living("ButtdalfBoss" + part) == 1 && game.Hero()->IsInputEnabled(); }))
        << part;
    return game.Find<Enemy>("Enemies/ButtdalfBoss" + part);
  }

  void Win() {
    for (const char* part : {"Ear", "Eye", "Tongue"}) Meet(part)->Kill();
    ASSERT_TRUE(WatchUntil([] { return QuestManager::IsCompleted(QuestId::kFindButtdalfInHole); }));
  }

  /// How many lumps of wax enter that state within the time.
  int CountWax(TileObject_BossEarBullet::State state, GameTime time) {
    int count = 0;
    std::vector<Ref<TileObject_BossEarBullet>> before;
    // The condition never holds, so this simply runs for the full time and looks at the wax on
    // each check. The result is dropped on purpose.
    std::ignore = game.RunUntil(
        [&] {
          auto now = World::Instance()->GetTileObjectsWith<TileObject_BossEarBullet>();
          std::erase_if(now, [state](const auto& wax) { return wax->GetState() != state; });
          // A lump counts when it is in the state now but was not at the last look. One that stays
          // is counted once, and one that leaves the state and comes back is counted again.
          for (const auto& wax : now) count += Contains(before, wax) ? 0 : 1;
          before = now;
          return false;
        },
        time);
    return count;
  }

  Ref<Enemy> Head() const { return game.Find<Enemy>("Enemies/ButtdalfBossHead"); }
  static Ref<TileObject_StartExit> Exit() { return World::Instance()->GetExitWith("bossdalf"); }
  static bool IsExitOpen() { return Exit()->state == TileObject_StartExit::State::Open; }
};

TEST_F(LastBoss, ThreePartsCostTheHeadAThirdEachAndOpenTheWayOut) {
  EnterArena();
  StepPastTrigger();
  // The head's health when each part appears: every death takes 1001, from 3000 to 1999 to 998.
  // The last one has only 998 to take, and the head ends at exactly 0.
  for (const auto& [part, hp] : {std::pair{"Ear", 3000}, {"Eye", 1999}, {"Tongue", 998}}) {
    const Ref<Enemy> enemy = Meet(part);
    EXPECT_EQ(Head()->hp, hp);
    // While a part can be fought, the exit must be shut, the health bar hidden and the part free
    // of any scripted acting.
    EXPECT_FALSE(IsExitOpen() || BossHealthBar::Instance()->IsVisible() || TileObject::IsActorPlaying(enemy));
    enemy->Kill();
  }
  ASSERT_TRUE(WatchUntil([] { return QuestManager::IsCompleted(QuestId::kFindButtdalfInHole); }));
  EXPECT_EQ(Head()->hp, 0);
  EXPECT_EQ(game.Log().Count("head dead sequence"), 1);
  EXPECT_EQ(game.Log().Count("Boss defeated"), 1);
  EXPECT_EQ(Living("BossButtcrawlerSummonedByTongue"), 0);
  EXPECT_TRUE(IsExitOpen());
  EXPECT_EQ(Exit()->changeSceneOnExit, "outro_1");
  EXPECT_TRUE(game.RunUntil([] { return !CameraManager::Instance()->IsInMove(); }));
  // The next quest's scroll may hold the game by now.
  EXPECT_THAT(game.Hero()->gameplayBlokcers.Tokens(), testing::Each(testing::Eq("quest")));
  // Each also holds for an empty list, so no blocker at all is fine as well, but one left over
  // from the fight fails.
  EXPECT_THAT(game.Hero()->inputBlockers.Tokens(), testing::Each(testing::Eq("quest")));
}

TEST_F(LastBoss, TheEarSpinsUnhurtThenShootsAndIsDizzy) {
  using Wax = TileObject_BossEarBullet::State;
  EnterArena();
  StepPastTrigger();
  const Ref<Enemy> ear = Meet("Ear");
  // This blow lands while the ear still spins and must cost nothing. The same blow counts in full
  // once it is stunned.
  ear->Hurt(kBlow);
  EXPECT_EQ(Lost(ear), 0);
  TimeUntilState(ear, State::Attack, 20s);
  // Ten lumps are shot, and the same number must fall during the 18 s watched below.
  EXPECT_EQ(CountWax(Wax::Shoot, 3s), 10);
  ASSERT_TRUE(ear->IsIn(State::Stunned) && ear->CanSendPoopOnMe({}));
  ear->Hurt(kBlow);
  EXPECT_EQ(Lost(ear), kBlow);
  EXPECT_EQ(CountWax(Wax::Fall, 18s), 10);
}

TEST_F(LastBoss, TheEyeFiresRingsAndVanishes) {
  EnterArena();
  StepPastTrigger();
  Meet("Ear")->Kill();
  const Ref<Enemy> eye = Meet("Eye");
  ASSERT_TRUE(game.RunUntil([] { return Bullets() > 0; }, 20s));
  EXPECT_EQ(Bullets(), 12);
  // A full ring of 12 has 360 / 12 = 30 degrees between bullets, so the first one starts half a
  // step from zero.
  EXPECT_NEAR(Degrees(AngleOf(Bullet::bulletsActive->front()->direction)), 15, 0.01f);

  TimeUntilState(eye, State::Disappear, 600s);
  // A vanished eye can neither be hurt nor keep moving.
  eye->Hurt(kBlow);
  EXPECT_EQ(Lost(eye), 0);
  EXPECT_FALSE(eye->moveInProgress);
  ASSERT_TRUE(game.RunUntil([&] { return eye->IsEnable(); }));
  const Vec2i away = World::GetTiledPosition(eye->GetPosition()) - World::GetTiledPosition(game.Hero()->GetPosition());
  // The eye returns exactly two tiles from the hero by the larger axis offset: (2, -1) would do,
  // (3, 0) would not.
  EXPECT_EQ(std::max(std::abs(away.x), std::abs(away.y)), 2);
}

TEST_F(LastBoss, TheTongueKeepsTwoSpidersAndDucksUnderSpikes) {
  const std::string spider = "BossButtcrawlerSummonedByTongue";
  EnterArena();
  StepPastTrigger();
  for (const char* part : {"Ear", "Eye"}) Meet(part)->Kill();
  const Ref<Enemy> tongue = Meet("Tongue");
  ASSERT_EQ(Living(spider), 2);
  game.Find("Enemies/" + spider)->Kill();
  // Long enough for a replacement, which must bring the number back to two and no higher.
  game.Run(3.5s);
  EXPECT_EQ(Living(spider), 2);

  tongue->Hurt(kBlow);
  ASSERT_TRUE(game.RunUntil([&] { return Living("TrapSpikesMeat") == 9; }));
  // Struck again with all nine spikes out. The total stays at one blow, so this one has no effect.
  tongue->Hurt(kBlow);
  EXPECT_EQ(Lost(tongue), kBlow);
  EXPECT_NEAR(game.TimeUntil([&] { return Living("TrapSpikesMeat") == 0; }, 15s), 10, kFewFrames);
}

TEST_F(LastBoss, ADyingPartFightsNoMore) {
  EnterArena();
  StepPastTrigger();
  const Ref<Enemy> ear = Meet("Ear");
  const Vec2 struckAt = ear->GetPosition();
  // Killed early in its fight, the ear must neither move on nor leave wax in the air.
  ear->Kill();
  game.Run(5s);
  EXPECT_EQ(ear->GetPosition(), struckAt);
  EXPECT_FALSE(game.Find("Enviro_Special/BossEarBullet"));
}

TEST_F(LastBoss, NoPoopIsSentAtWhatCannotBeHurt) {
  EnterArena();
  const auto scenery = World::Instance()->GetTileObjectsWith<BossScenery>();
  // Without this check the loop would pass on an empty list.
  ASSERT_FALSE(scenery.empty());
  for (const Ref<BossScenery>& piece : scenery) EXPECT_FALSE(piece->CanSendPoopOnMe({})) << piece->elementId;
}

TEST_F(LastBoss, AHeroRevivedAfterAPartsDeathMeetsTheNext) {
  EnterArena();
  StepPastTrigger();
  Meet("Ear")->Kill();
  game.Hero()->PlayerDead();
  // While the hero lies dead the next part must hold off, and the camera's hold on the game must
  // be released. Only after he is revived does the eye appear.
  game.Run(12s);
  EXPECT_EQ(Living("ButtdalfBossEye"), 0);
  EXPECT_FALSE(game.Hero()->gameplayBlokcers.Has("earcamera"));
  game.Hero()->ReanimatePlayer();
  EXPECT_TRUE(game.RunUntil([&] { return Living("ButtdalfBossEye") == 1; }, 20s));
}

TEST_F(LastBoss, ASaveBeforeTheQuestIsDoneStartsTheFightAnew) {
  // Saves, restarts and expects an unhurt head with no ear or eye about. It ends by stepping past
  // the trigger, so the caller can meet the parts again at once.
  const auto reloadsToAFreshHead = [&] {
    WorldGenerator::Instance()->RememberWorldAsAChamberLow("test");
    game.QuitAndRestart();
    game.StartSlot();
    ASSERT_TRUE(game.RunUntil([&] { return game.ChamberId() == "chamber_wild_latrine" && Head(); }));
    game.Step(3);
    EXPECT_EQ(Lost(Head()), 0);
    EXPECT_FALSE(Head()->dead || game.Find("Enemies/ButtdalfBossEar") || game.Find("Enemies/ButtdalfBossEye"));
    StepPastTrigger();
  };
  EnterArena();
  StepPastTrigger();
  Meet("Ear")->Kill();
  Meet("Eye");
  reloadsToAFreshHead();

  for (const char* part : {"Ear", "Eye", "Tongue"}) Meet(part)->Kill();
  // The second save falls between the head's death and the end of the quest, where a dead boss
  // could otherwise be kept with the quest still open.
  ASSERT_TRUE(WatchUntil([&] { return Head()->dead; }));
  reloadsToAFreshHead();
  // Plays the reloaded fight to its end, to show that it can still be won.
  Win();
}

TEST_F(LastBoss, AfterTheQuestItLiesDeadAndTheExitLeadsOn) {
  // Starts from a later quest: no fight begins at the trigger, and the hero keeps control.
  EnterArena(QuestId::kUseKey);
  StepPastTrigger();
  game.Run(5s);
  EXPECT_TRUE(Head()->dead && game.Hero()->IsInputEnabled() && IsExitOpen());
  EXPECT_EQ(Exit()->changeSceneOnExit, "outro_1");
}

}  // namespace
}  // namespace grubbin
