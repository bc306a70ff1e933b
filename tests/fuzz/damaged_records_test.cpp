// The short, seeded form of fuzzing. tools/fuzz runs the same readers under libFuzzer.
#include <random>

#include "core/text_packing.h"
#include "engine/base/problems.h"
#include "support/game/fuzz_targets.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

std::string Damaged(std::string text, std::mt19937& dice) {
  constexpr std::array<std::string_view, 12> kSplinters{
      ":",    "=", "\n", "-", "\"", "<", "0", "NaN", "2147483647", "99999999999999999999999999999999999999999",
      "\xFF", ""};
  for (auto blows = 1 + dice() % 4; blows > 0; --blows) {
    const std::size_t at = dice() % (text.size() + 1);
    const std::size_t length = dice() % 3 == 0 ? dice() % 20 : dice() % 2;
    const std::string elsewhere = text.substr(dice() % (text.size() + 1), dice() % 30);
    text.replace(at, length, dice() % 4 == 0 ? std::string_view(elsewhere) : kSplinters[dice() % kSplinters.size()]);
  }
  return dice() % 10 == 0 ? text.substr(0, dice() % (text.size() + 1)) : text;
}

TEST(DamagedInput, BreaksNoReader) {
  Playtest game({.chamber = "arena", .squad = {"Poops/APoop"}});
  std::mt19937 dice(1);
  for (const FuzzTarget& target : FuzzTargets(game)) {
    for (int i = 0; i < 500; ++i) {
      const std::string input = Damaged(target.sample, dice);
      ASSERT_NO_THROW(target.read(input)) << target.name << ": " << input;
    }
  }
}

TEST(DamagedInput, ADamagedSlotStillStartsAndLeavesTheOthersAlone) {
  Playtest game({.chamber = "chamber_road", .squad = {"Poops/APoop"}});
  game.QuitAndRestart();
  auto sound = game.Fakes().store->committed;
  sound["slot2.header"] = sound.at("slot1.header");

  std::mt19937 dice(1);
  for (int round = 0; round < 12; ++round) {
    auto& records = game.Fakes().store->committed = sound;
    std::string& record = records[round % 2 == 0 ? "slot1.header" : "slot1.chamber_road"];
    record = round % 2 == 0 ? Damaged(record, dice) : Globals::Zip(Damaged(Globals::Unzip(record), dice));
    SCOPED_TRACE(round);
    game.QuitAndRestart();
    game.StartSlot();

    // An unreadable header makes an empty slot, which begins with the intro.
    ASSERT_TRUE(game.RunUntil([&] { return Stage::SceneName() == "intro" || !game.ChamberId().empty(); }));
    game.Run(2s);
    // A record may name a kind that does not exist, and that is reported like a fault of the content.
    for (const std::string& problem : TakeProblems()) EXPECT_THAT(problem, testing::Not(testing::HasSubstr(" of '")));
    EXPECT_EQ(game.Record("slot2.header"), sound.at("slot2.header"));
    game.QuitAndRestart();
  }
}

}  // namespace
}  // namespace grubbin
