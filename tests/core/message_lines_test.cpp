/*
 * Follows the message lines that MessageTextInfosManager shows through their life: a new line goes
 * to the front or merges into the newest one, stays for five seconds of play, then fades for 0.75
 * seconds. The tests read the texts newest first through Shown and measure the times with
 * TimeUntil. Time matters throughout, so each step or run between two messages is part of the
 * case.
 */
#include "core/globals.h"
#include "core/message_text_infos_manager.h"
#include "core/texts_from_csv.h"
#include "engine/text/text.h"
#include "hero/player.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

using testing::ElementsAre;
using enum MessageTextInfo::TextInfoType;

class MessageLines : public testing::Test {
 protected:
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& line : lines->Lines()) texts.push_back(line->textMesh->text);
    return texts;
  }

  Playtest game{{.chamber = "arena"}};
  // The manager belongs to the running game, so this has to stay declared after it.
  Ref<MessageTextInfosManager> lines = MessageTextInfosManager::Instance();
  const std::string carrot = Globals::GetItemNameTextKey("Items/Carrot");
  const std::string coin = Globals::GetItemNameTextKey("Items/Coin");
};

TEST_F(MessageLines, PickUpsMergeAndAgeOnlyDuringPlay) {
  game.Place("Items/Carrot", {0, 0});
  game.Run(2s);
  EXPECT_THAT(Shown(), ElementsAre(carrot));
  // One carrot picked up and two more make "+3x"; a single one carries no number.
  lines->ShowTextInfo("Items/Carrot", {}, AddItem, 2);
  EXPECT_THAT(Shown(), ElementsAre("+3x " + carrot));

  game.Hero()->AddPauseGameplayBlocker("test");
  // Ten seconds are twice a line's life, so it would be gone if a pause aged it. The full five
  // seconds measured below also show that the merge started its time afresh.
  game.Run(10s);
  game.Hero()->RemovePauseGameplayBlocker("test");
  const Ref<MessageTextInfo> line = lines->Lines().at(0);
  EXPECT_NEAR(game.TimeUntil([&] { return line->color.a < 1; }), 5, 0.05);
  EXPECT_NEAR(game.TimeUntil([&] { return Shown().empty(); }), 0.75, 0.05);
}

TEST_F(MessageLines, OnlyTheNewestMergesAndAFadingOneComesBack) {
  lines->ShowTextInfo("Items/Coin", {}, RemoveItem, 10);
  lines->ShowTextInfo("Items/Carrot", {}, AddItem, 1);
  // The carrot is the newest line now, so this does not join the first coin line.
  lines->ShowTextInfo("Items/Coin", {}, RemoveItem, 10);
  // At 5.4 seconds all three lines are fading but not yet gone, which takes 5.75. The merge into
  // the newest makes it -15 and bright again, while the other two run out during the next second.
  game.Run(5.4s);
  lines->ShowTextInfo("Items/Coin", {}, RemoveItem, 5);
  EXPECT_THAT(Shown(), ElementsAre("-15x " + coin, carrot, "-10x " + coin));
  game.Run(1s);
  EXPECT_THAT(Shown(), ElementsAre("-15x " + coin));
  EXPECT_EQ(lines->Lines().at(0)->color.a, 1);
}

TEST_F(MessageLines, ANoticeIsSwallowedOnlyWhileItIsTheNewestLine) {
  const std::string notice = Localised("log_donthave_poop");
  for (int i = 0; i < 2; ++i) lines->ShowInfo("log_donthave_poop");
  EXPECT_THAT(Shown(), ElementsAre(notice));

  // The notice is ended by hand and the carrot takes the front, so the same notice may be shown
  // anew.
  lines->Lines().at(0)->StopUse();
  lines->ShowTextInfo("Items/Carrot", {}, AddItem, 1);
  lines->ShowInfo("log_donthave_poop");
  EXPECT_THAT(Shown(), ElementsAre(notice, carrot));
}

// Of eleven in quick succession, the line in the place after the last fades out, only ever dimmer, and the lines pushed
// on past it go at once.
TEST_F(MessageLines, OfElevenInQuickSuccessionTheOneAfterTheMostFadesOutAndTheRestGoAtOnce) {
  const int most = lines->textsMaxNumber;
  for (int i = 0; i < 11; ++i) {
    // The same text each time, yet quest lines do not merge, so every call adds one.
    lines->ShowTextInfo("quest_common_new", {}, NewQuest);
    game.Step();
  }
  // The full number of lines plus the one that is fading. Without them back() below would be
  // another line, so the test stops here.
  ASSERT_EQ(Shown().size(), static_cast<std::size_t>(most + 1));
  const Ref<MessageTextInfo> oldest = lines->Lines().back();
  float alpha = 1;
  bool brightened = false;
  const float gone = game.TimeUntil([&] {
    // Compares with the alpha of the check before, so a single rise during the fade is remembered.
    brightened = brightened || oldest->color.a > alpha;
    alpha = oldest->color.a;
    return !oldest->inUse;
  });
  EXPECT_FALSE(brightened);
  EXPECT_NEAR(gone, 0.75f, 0.05f);
  EXPECT_EQ(Shown().size(), static_cast<std::size_t>(most));
}

}  // namespace
}  // namespace grubbin
