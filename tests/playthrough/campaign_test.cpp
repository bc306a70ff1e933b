// The whole game, by input alone.
#include "playthrough/campaign.h"

#include <map>
#include <random>

#include "story/quest_ids.h"
#include "story/quest_manager.h"

namespace grubbin {
namespace {

TEST_F(Campaign, IsFinishedByTaps) {
  PlayToTheEnd();
  EXPECT_LE(player.Deaths(), 3) << "A careful player should hardly ever die.";
}

TEST_F(Campaign, IsFinishedWithAQuitAfterEveryQuest) {
  // Quits stop once kUseKey is current, and the rest is played in one sitting.
  while (CurrentQuest() != QuestId::kUseKey) {
    PlayOneQuest();
    QuitAndResume();
  }
  PlayToTheEnd();
}

// These quits fall into talks, puzzles, drops and cut-scenes. A boss starts anew after one, so he lets up in time.
TEST_F(Campaign, IsFinishedWithQuitsAtAnyMoment) {
  constexpr int kMostQuitsInAQuest = 6;
  // Seeded like the game itself, so one value of the variable repeats the same draws.
  std::mt19937 dice(Seed());
  std::map<std::string, int> quits;
  const auto isOver = [] { return CurrentQuest() == QuestId::kChapterOneFinished; };
  while (!isOver()) {
    // The draw adds 0 to 29.9 seconds to a minimum of 5. A draw of 1234 leaves 34, which makes
    // 3.4, so the quit is due after 8.4 seconds of play.
    const GameTime quitAt = player.PlayTime() + GameTime(5 + dice() % 300 / 10.0f);
    // After six quits in one quest the deadline no longer counts, and play goes on until the quest
    // changes. Without this cap a quest longer than the gaps between quits might never end. A
    // quest not met before starts at zero, as the map's operator inserts it.
    player.PlayStoryUntil(
        [&] { return isOver() || (player.PlayTime() > quitAt && quits[CurrentQuest()] < kMostQuitsInAQuest); });
    // The last stretch can end because the story is over, and then there is nothing left to
    // interrupt.
    if (isOver()) break;
    ++quits[CurrentQuest()];
    QuitAndResume();
  }
  Report("everything");
  PlayToTheEnd();
}

TEST_F(Campaign, IsFinishedOutOfOrder) {
  PlayUpTo(QuestId::kTalkWithGrosswold);
  player.TravelTo("chamber_wild_rufus");
  player.WalkTo(game.Find("Characters/RufusCaged")->GetPosition());
  player.Gather("Items/Symphony", 1, "Items/Symphony");
  player.TravelTo("chamber_swamp");
  player.TravelTo("chamber_wild_elfcastle");
  // Visiting places and picking things up ahead of time must leave the current quest as it was.
  ASSERT_EQ(CurrentQuest(), QuestId::kTalkWithGrosswold);

  // The guards hold him to the story until here.
  PlayUpTo(QuestId::kTalkWithGate);
  player.TravelTo("chamber_wizard_house");
  player.Gather("Items/MagicRecipe", 1, "Items/MagicRecipe");
  player.Gather("Items/Flower", 3, "Items/Flower");
  ASSERT_EQ(CurrentQuest(), QuestId::kTalkWithGate);
  PlayToTheEnd();
}

TEST_F(Campaign, IsFinishedWithoutUpgradesOrDetours) {
  player.habits.forages = false;
  PlayToTheEnd();
}

TEST_F(Campaign, BothBossesOfTheStoryKillAPlayerWhoNeverDodges) {
  for (const std::string_view quest : {QuestId::kTalkWithGate, QuestId::kFindButtdalfInHole}) {
    // The previous pass turned this off, and he has to reach the next boss alive and in control.
    player.habits.careful = true;
    player.PlayStoryUntil([&] { return CurrentQuest() == quest && player.IsFree() && FightingBoss(); });
    // Counted when the fight begins, so that deaths on the way there prove nothing.
    const int deaths = player.Deaths();
    player.habits.careful = false;
    // The change of quest ends the wait too: if he wins unharmed, the check below fails instead of
    // the play running on.
    player.PlayStoryUntil([&] { return player.Deaths() > deaths || CurrentQuest() != quest; });
    EXPECT_GT(player.Deaths(), deaths) << quest;
  }
}

class PadCampaign : public Campaign {
 protected:
  PadCampaign() : Campaign(InputType::Pad) {}
};

TEST_F(PadCampaign, IsFinished) { PlayToTheEnd(); }

/// The parameter tells whether he takes the wheel's revival.
class Deaths : public Campaign, public testing::WithParamInterface<bool> {
 protected:
  // The caller's playUntil brings him to the fight and must stop as soon as the condition holds.
  // From there he neither dodges nor strikes until he dies, and the default habits return once he
  // is free again.
  void DieIn(std::string_view boss, const std::function<void(const ScriptedPlayer::Condition&)>& playUntil) {
    playUntil([&] { return player.IsFree() && FightingBoss() && FightingBoss()->elementId == boss; });
    // Noted before the death, which may move him to another chamber.
    const std::string arena = game.ChamberId();
    const int deaths = player.Deaths();
    player.habits = {.careful = false, .fights = false, .spinsTheWheel = GetParam()};
    player.WaitUntil([&] { return player.Deaths() > deaths; });
    player.WaitUntil([this] { return player.IsFree(); });
    player.habits = {};
    // With the wheel he must come back in the same arena, without it in town.
    EXPECT_EQ(game.ChamberId(), GetParam() ? arena : "chamber_town");
    // "Enemies/BossCyclop" is reported as "BossCyclop". A name without a slash stays whole,
    // because npos plus one wraps to 0.
    Report(boss.substr(boss.find('/') + 1));
  }

  void DieIn(std::string_view boss) {
    DieIn(boss, [this](const auto& begun) { player.PlayStoryUntil(begun); });
  }
};

TEST_P(Deaths, InEveryBossFightLeaveTheGameFinishable) {
  DieIn("Enemies/BossButtcrawler");
  PlayUpTo(QuestId::kTalkWithButtdalf);

  MendTheBridge();
  player.TravelTo("chamber_cyclop");
  // Here Defeat is broken off when the fight begins. The boss is still alive after the death, so
  // the next line fights him again to the end.
  DieIn("Enemies/BossCyclop", [this](const auto& begun) { player.Defeat("Enemies/BossCyclop", begun); });
  player.Defeat("Enemies/BossCyclop");

  for (const char* part : {"Ear", "Eye", "Tongue"}) DieIn(fmt::format("Enemies/ButtdalfBoss{}", part));
  PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(, Deaths, testing::Bool(),
                         [](const auto& info) { return info.param ? "Revived" : "BackInTown"; });

}  // namespace
}  // namespace grubbin
