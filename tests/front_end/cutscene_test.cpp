#include "engine/text/text.h"
#include "front_end/cutscenes/cutscene_player.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

constexpr Vec2 kAnyPixel{640, 360};

Ref<CutscenePlayer> Cutscene() { return Stage::FindFirstOfType<CutscenePlayer>(); }

// A picture whose animations are missing or too short would hang here, between two fades.
TEST(Cutscenes, EachPlaysToItsEndAndLeadsOn) {
  struct Case {
    const char* scene;
    const char* next;
    float seconds;
  };
  for (const auto& [scene, next, seconds] : {Case{"intro", "loading", 60},
                                             {"outro_1", "menu", 58},
                                             {"outro_2", "menu", 41.5f},
                                             {"outro_final", "menu", 47},
                                             {"save_explanation", "menu", 4.6f}}) {
    Playtest game({.scene = scene});
    EXPECT_NEAR(game.TimeUntil([next] { return Stage::SceneName() == next; }, 90s), seconds, seconds / 20) << scene;
  }
}

TEST(Cutscenes, SubtitlesRunASecondBehindTheSceneAndEndWithAnEmptyLine) {
  Playtest game({.scene = "intro", .files = {{"Texts/intro_vo_EN.xml", R"(<VoiceOverFromXML><Timeline>
      <VO from="1" to="3" text="One[br]two"/><VO from="2" to="4" text="Three"/></Timeline></VoiceOverFromXML>)"}}});
  const auto line = Cutscene()->voiceOverText;
  EXPECT_NEAR(game.TimeUntil([line] { return line->text == "One\ntwo"; }), 2, 0.05f);
  EXPECT_NEAR(game.TimeUntil([line] { return line->text == "Three"; }), 2, 0.02f);
  EXPECT_NEAR(game.TimeUntil([line] { return line->text.empty(); }), 1, 0.02f);
}

TEST(Cutscenes, OnlyASecondTapWhileTheHintShowsSkips) {
  Playtest game({.scene = "outro_1"});
  game.Press(kAnyPixel);
  EXPECT_TRUE(Cutscene()->tapToSkipText->IsEnabled());
  game.Run(3s);
  game.Release();
  game.Run(2s);
  game.TapPixel(kAnyPixel);
  game.Run(1.5s);
  ASSERT_EQ(Stage::SceneName(), "outro_1");
  game.TapPixel(kAnyPixel);
  EXPECT_EQ(Stage::SceneName(), "menu");
}

TEST(Cutscenes, TheLastOneEndsAtTheFirstTouch) {
  Playtest game({.scene = "outro_final"});
  game.TapPixel(kAnyPixel);
  EXPECT_EQ(Stage::SceneName(), "menu");
}

}  // namespace
}  // namespace grubbin
