/*
 * Drives a whole game through a scripted player and prints a table row as each quest ends.
 * Progress is read from the current quest's id: PlayOneQuest plays until the id changes, and
 * PlayUpTo repeats that until the goal is open.
 */
#include "playthrough/campaign.h"

#include "engine/base/strings.h"
#include "hero/player.h"
#include "story/quest_ids.h"
#include "story/quest_manager.h"
#include "world/world.h"

namespace grubbin {
std::uint64_t Campaign::Seed() {
  const char* text = std::getenv("GRUBBIN_RANDOM_SEED");
  // getenv gives null for an unset variable, so that is replaced before parsing. Text that is no
  // number gives seed 1.
  return static_cast<std::uint64_t>(TryParseInt(text ? text : "").value_or(1));
}

Campaign::Campaign(InputType controls) : game({.controls = controls, .seed = Seed()}) {
  player.StartFirstSlot();
  fmt::print("{:<24}{:>6}{:>8}{:>6}{:>7}{:>7}\n", "done", "time", "deaths", "hurt", "coins", "poops");
}

std::string Campaign::CurrentQuest() {
  const Ref<Quest> quest = QuestManager::GetCurrentQuest();
  return quest ? quest->GetQuestId() : std::string(QuestId::kTutorial);
}

void Campaign::PlayOneQuest() {
  // Taken before playing, since by the time of the report the current quest is already the next
  // one.
  const std::string quest = CurrentQuest();
  player.PlayStoryUntil([&] { return CurrentQuest() != quest; });
  Report(quest);
}

void Campaign::PlayUpTo(std::string_view quest) {
  while (QuestManager::GetQuestWith(quest)->IsNotAccessibleYet()) PlayOneQuest();
}

void Campaign::PlayToTheEnd() {
  PlayUpTo(QuestId::kChapterOneFinished);
  ASSERT_TRUE(game.RunUntilScene("outro_1"));
  ASSERT_TRUE(game.RunUntilScene("menu", 180s));
  player.StartFirstSlot();
  EXPECT_EQ(game.ChamberId(), kTownChamberId);
  EXPECT_EQ(CurrentQuest(), QuestId::kChapterOneFinished);
}

void Campaign::QuitAndResume() {
  LogInfo("Player: quits");
  game.QuitAndRestart();
  player.StartFirstSlot();
  player.WaitUntil([this] { return player.IsFree(); });
}

void Campaign::MendTheBridge() {
  player.TalkTo("Characters/Dwarf");
  player.Gather("Items/Log", 5, "Enviro_Blockers/LogTree");
  player.TalkTo("Characters/Dwarf");
  Report(QuestId::kDwarfWood);
}

void Campaign::Report(std::string_view step) const {
  const int seconds = static_cast<int>(player.PlayTime().count());
  // Minutes, colon and seconds fill the header's six-wide time column: 754 seconds print as "
  // 12:34". Without a hero the last column shows 0.
  fmt::print("{:<24}{:>3}:{:02}{:>8}{:>6}{:>7}{:>7}\n", step, seconds / 60, seconds % 60, player.Deaths(),
             player.HalfHeartsLost(), Player::GetCollectedCoins(), game.Hero() ? game.Hero()->myPoops.size() : 0);
}

}  // namespace grubbin
