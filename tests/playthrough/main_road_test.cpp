#include "chamber_objects/item.h"
#include "chamber_objects/tile_object_helper.h"
#include "hero/player.h"
#include "hero/poop.h"
#include "playthrough/scripted_player.h"
#include "story/conversation_object.h"
#include "story/quest_manager.h"
#include "world/tile_object_start_exit.h"
#include "world/world.h"

namespace grubbin {
namespace {

class MainRoad : public testing::Test {
 protected:
  template <class T>
  Ref<T> Nearest(std::vector<Ref<T>> objects) const {
    std::erase_if(objects, [](const Ref<T>& object) { return object->IsDead() || !object->IsEnable(); });
    const auto distance = [this](const Ref<T>& object) {
      return Distance(object->GetPosition(), game.Hero()->GetPosition());
    };
    return objects.empty() ? nullptr : std::ranges::min(objects, {}, distance);
  }

  void CollectAll(std::string_view id, float within) {
    for (Ref<TileObject> item; (item = Nearest(game.FindAll(id)));) {
      if (Distance(item->GetPosition(), game.Hero()->GetPosition()) > within) return;
      player.Collect(item);
      // A picked item stays on the map until its sound has ended.
      game.Step();
    }
  }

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
  player.SkipCutscene();
  player.Settle();
  ASSERT_EQ(game.ChamberId(), "chamber_tutorial");

  CollectAll("Items/CarrotTutorial", 100);
  game.Run(1s);
  EXPECT_EQ(Player::HowManyItemsCollected("Items/Carrot"), 3);
  player.WalkTo(game.Find("Buildings/AltarAPoop")->GetPosition(), 1.5f);
  player.Settle();
  ASSERT_EQ(game.Hero()->myPoops.size(), 1u);

  player.WalkTo(game.Find("Enviro_Blockers/HintBarricade")->GetPosition(), 3);
  CollectAll("Items/Carrot", 5.5f);
  player.Destroy(game.Find("Enviro_Blockers/HintBarricade"));
  player.WalkTo(World::Instance()->GetWorldHelper("restart")->GetPosition());
  CollectAll("Items/Carrot", 9);
  player.MakePoop();

  player.WalkTo(World::Instance()->GetWorldHelper("ActivateHelper1")->GetPosition());
  ASSERT_TRUE(QuestManager::IsCurrent("KillAllButtcrawlers"));
  while (const Ref<TileObject> crawler = Nearest(game.FindAll("Enemies/Buttcrawler"))) player.Destroy(crawler);
  game.Run(2s);
  player.Settle();
  const int coins = Player::GetCollectedCoins();
  CollectAll("Items/Coin", 100);
  game.Run(1s);
  EXPECT_GT(Player::GetCollectedCoins(), coins);

  player.Touch(World::Instance()->GetExitWith("grosswoldfield"));
  ASSERT_EQ(game.ChamberId(), "chamber_road");
  const Ref<TileObject> talker = game.Find("Characters/WoundedWorm");
  player.Touch(talker);
  EXPECT_TRUE(World::Instance()->currentConversationObject->GetNode().IsWithin(talker->GetNode()));

  const auto before = Belongings();
  // The quest's scroll greets him, and waits for a tap.
  game.QuitAndRestart();
  game.StartSlot();
  ASSERT_TRUE(game.RunUntilScene("main"));
  player.Settle();
  EXPECT_EQ(Belongings(), before);

  player.Touch(World::Instance()->GetExitWith("grosswoldfield"));
  ASSERT_EQ(game.ChamberId(), "chamber_tutorial");
  EXPECT_FALSE(Nearest(game.FindAll("Enemies/Buttcrawler")));
}

}  // namespace
}  // namespace grubbin
