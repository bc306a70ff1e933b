
/*
 * Plays the opening from the logo to the road, then quits and compares what the hero owns before
 * and after. A second, separate test builds a small yard of its own and checks a single tapped
 * shot around a wall.
 */
#include "hero/player.h"
#include "playthrough/player/scripted_player.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "support/game/yard.h"
#include "world/world.h"

namespace grubbin {
namespace {

class MainRoad : public testing::Test {
 protected:
  /// What a save must bring back.
  auto Belongings() const {
    return std::tuple(game.ChamberId(), World::GetTiledPosition(game.Hero()->GetPosition()),
                      Player::GetCollectedItems(), Player::GetCollectedCoins(), game.Hero()->GetHeartsHalves(),
                      game.Hero()->myPoops.size());
  }

  Playtest game;
  ScriptedPlayer player{game};
};

TEST_F(MainRoad, LeadsFromTheLogoThroughTheTutorialAndSurvivesQuitting) {
  game.StartSlot();
  ASSERT_TRUE(game.RunUntilScene("intro"));
  player.WaitUntil([this] { return player.IsFree(); });
  ASSERT_EQ(game.ChamberId(), "chamber_tutorial");

  player.PlayStoryUntil([this] { return !game.Hero()->myPoops.empty(); });
  EXPECT_THAT(game.FindAll("Items/CarrotTutorial"), testing::IsEmpty());

  player.PlayStoryUntil([] { return QuestManager::IsCurrent(QuestId::kKillAllButtcrawlers); });
  // Counted before the fight, so that the later comparison covers both the fight and the talk.
  const int coins = Player::GetCollectedCoins();
  player.Defeat("Enemies/Buttcrawler");
  player.TalkTo("Characters/WoundedWorm");
  EXPECT_EQ(game.ChamberId(), "chamber_road");
  EXPECT_GT(Player::GetCollectedCoins(), coins);

  game.Run(1s);
  const auto before = Belongings();
  game.QuitAndRestart();
  player.StartFirstSlot();
  player.WaitUntil([this] { return player.IsFree(); });
  EXPECT_EQ(Belongings(), before);

  player.TravelTo("chamber_tutorial");
  const auto crawlers = game.FindAll("Enemies/Buttcrawler");
  // all_of holds for an empty list, so the crawlers must be shown to be there before their deaths
  // mean anything.
  EXPECT_FALSE(crawlers.empty());
  EXPECT_TRUE(std::ranges::all_of(crawlers, &TileObject::IsDead));
}

TEST(MainRoadFight, ThePoopGoesRoundAWallToTheTappedEnemyAndItsDropIsCollected) {
  // An enemy made for this test, derived from the Buttcrawler, with one coin as its drop.
  const TestFiles::value_type lurker{"Elements/Enemies/Lurker.yaml", R"(
base: Elements/Enemies/Buttcrawler
components:
  Enemy_Buttcrawler: {distanceToSee: 0}
  ItemsDropper: {itemsToDropEntries: [{item: /Elements/Items/Coin}]}
)"};
  // The wall fills the fourth column in every row but the top one. The hero stands in the second
  // column and the enemy in the sixth, so the only way between them leads over the top.
  PlaytestOptions options =
      Yard("e: Enemies/Lurker", {".......", "...W...", "...W...", ".@.W.e.", "...W...", "...W..."}, {kBasicPoop});
  // The options must be complete before the Playtest is built from them.
  options.files.push_back(lurker);
  options.controls = InputType::TouchJoystick;
  Playtest game(options);
  const Ref<TileObject> enemy = game.Find("Enemies/Lurker");
  const Vec2 stood = game.Hero()->GetPosition();

  game.Tap(enemy);
  ASSERT_TRUE(game.RunUntil([&] { return enemy->IsDead(); }, 20s));
  // He has not moved, so the shot found the way around the wall and not he.
  EXPECT_EQ(game.Hero()->GetPosition(), stood);

  // Joins only now, so that the kill above rests on the single tap alone.
  ScriptedPlayer player(game);
  player.WalkTo(enemy->GetPosition());
  player.WaitUntil([] { return Player::GetCollectedCoins() == 1; });
}

}  // namespace
}  // namespace grubbin
