/*
 * Runs the game's cutscenes and checks their length, the scene they lead to, the loading of
 * pictures, the subtitles and skipping. A Playtest opens a scene and steps the game's time, while
 * the tests watch the scene's CutscenePlayer: its script of steps, each with cues and fades, and a
 * picture for each step. One test adds up the script's times instead of playing it. When a
 * cutscene ends, its scene gives way to the next and the player goes with it.
 */
#include "core/animation_framework.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "front_end/cutscenes/cutscene_player.h"
#include "support/game/playtest.h"

namespace grubbin {
namespace {

constexpr Vec2 kAnyPixel{640, 360};

// Looked up afresh at each call, since the player goes with its scene; the result is then null.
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

// Only the step that is up holds its pictures: the first comes with the scene, and each step has the next one's made
// while it plays, and brings them in when it comes up.
TEST(Cutscenes, OnlyTheStepUpIsPreloadedAndTheNextOneIsMadeAhead) {
  Playtest game({.scene = "intro"});
  // Collects the flags in a set, so {true} means that there is at least one renderer and that all
  // of them agree.
  const auto preloadedWithScene = [](std::size_t step) {
    std::set<bool> flags;
    for (const auto& renderer : Cutscene()->PictureOf(step)->GetNode().GetComponentsInChildren<Renderer>()) {
      flags.insert(renderer->preloadWithScene);
    }
    return flags;
  };
  const auto aheadFrom = [](std::string_view file) {
    const auto ahead = Picture::TakeAheadRequests();
    // all_of is true for an empty list, so that case has to be turned down first.
    if (!ahead || ahead->empty()) return false;
    return std::ranges::all_of(
        *ahead, [file](const Picture::PreloadRequest& request) { return request.picture->Name().starts_with(file); });
  };
  EXPECT_EQ(preloadedWithScene(0), std::set{true});
  EXPECT_EQ(preloadedWithScene(1), std::set{false});
  EXPECT_TRUE(aheadFrom("cutscenes/intro1#"));
  // Clears a request left from the scene's start, so that the one seen below comes from the second
  // step.
  Picture::TakeSceneAgain();

  game.TimeUntil([] { return Cutscene()->PictureOf(1)->GetNode().IsActiveSelf(); }, 20s);
  EXPECT_TRUE(Picture::TakeSceneAgain());
  EXPECT_EQ(preloadedWithScene(0), std::set{false});
  EXPECT_EQ(preloadedWithScene(1), std::set{true});
  EXPECT_TRUE(aheadFrom("cutscenes/intro2#"));
}

// Fades in and out share one progress value, so a step must be well clear of its fade-in before it fades out.
TEST(Cutscenes, WhatAStepWaitsForOutlastsItsFadeIn) {
  for (const char* scene : {"intro", "outro_1", "outro_2", "outro_final"}) {
    Playtest game({.scene = scene});
    const auto& steps = Cutscene()->Script().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      // The animation last started on each track in this step, because a cue may wait for one that
      // an earlier cue started.
      std::map<int, std::string_view> onTrack;
      for (const Cue& cue : steps[i].cues) {
        if (!cue.animation.empty()) onTrack[cue.track] = cue.animation;
        if (cue.kind != Cue::Kind::AwaitTrack) continue;
        // cue.seconds is how long before the animation's end the wait is over, so the wait lasts
        // the duration less cue.seconds. That has to outlast the fade-in by half a second, and no
        // awaited animation may be shorter than 2 s.
        EXPECT_GE(Cutscene()->PictureOf(i)->GetRenderer()->DurationOf(onTrack[cue.track]),
                  std::max(2.0f, steps[i].fadeIn + cue.seconds + 0.5f))
            << scene << ": " << steps[i].driver << ": " << onTrack[cue.track];
      }
    }
  }
}

TEST(Cutscenes, TheScriptsHaveTheirLengthsWhateverThePicturesAre) {
  // Every animation counts as 2 s, except the two whose wait ends early.
  const std::map<std::string_view, float> longer{{"animationFrameworkScene5a", 2.5f},
                                                 {"animationFrameworkSceneToBeContinue", 4.0f}};
  for (const auto& [scene, expected] :
       {std::pair{"intro", 52.1f}, {"outro_1", 49.2f}, {"outro_2", 41.5f}, {"outro_final", 33.0f}}) {
    Playtest game({.scene = scene});
    // The fade-in isn't added, as it runs alongside the cues. A wait that ends .5 s early on a 2 s
    // animation adds 1.5 s.
    float seconds = Cutscene()->Script().pauseAtEnd;
    for (const CutsceneStep& step : Cutscene()->Script().steps) {
      const float animation = longer.contains(step.driver) ? longer.at(step.driver) : 2;
      for (const Cue& cue : step.cues) {
        if (cue.kind == Cue::Kind::Pause) seconds += cue.seconds;
        if (cue.kind == Cue::Kind::AwaitTrack) seconds += animation - cue.seconds;
      }
      seconds += step.fadeOut;
    }
    EXPECT_NEAR(seconds, expected, 0.01f) << scene;
  }
}

// Frames in which no picture of the cutscene is up, between one step and the next.
std::vector<int> DarkFramesBetweenSteps(Playtest& game) {
  const std::size_t steps = Cutscene()->Script().steps.size();
  const auto up = [steps]() -> std::optional<std::size_t> {
    for (std::size_t step = 0; step < steps; ++step)
      if (Cutscene()->PictureOf(step)->GetNode().IsActiveSelf()) return step;
    return std::nullopt;
  };
  std::vector<int> dark;
  std::size_t last = 0;
  int unlit = 0;
  // Stops when the last step comes up, so the result has one entry per change of step: five for
  // the six steps of outro_1. Dark frames after the last step aren't counted.
  while (Cutscene() && last + 1 < steps) {
    game.Step();
    const auto step = Cutscene() ? up() : std::nullopt;
    if (!step) {
      ++unlit;
    } else if (*step != last) {
      dark.push_back(std::exchange(unlit, 0));
      last = *step;
    }
  }
  return dark;
}

TEST(Cutscenes, EveryStepOfTheFirstOutroButItsFirstEndsAFrameLater) {
  for (const auto& [scene, dark] :
       {std::pair{"outro_1", std::vector{0, 1, 1, 1, 1}}, std::pair{"outro_final", std::vector{0, 0, 0, 0, 0, 0, 0}}}) {
    Playtest game({.scene = scene});
    EXPECT_EQ(DarkFramesBetweenSteps(game), dark) << scene;
  }
}

TEST(Cutscenes, TheSubtitlesStayWithinTheNarrowestScreen) {
  Playtest game({.scene = "intro", .screen = {800, 600}});
  const Ref<Text> line = Cutscene()->voiceOverText;
  ASSERT_TRUE(game.RunUntil([line] { return !line->text.empty(); }));
  const Camera& camera = *Camera::Main();
  const float middle = camera.GetNode().Position().x;
  EXPECT_GE(line->Bounds().min.x, middle - camera.HalfSize().x) << line->text;
  EXPECT_LE(line->Bounds().max.x, middle + camera.HalfSize().x) << line->text;
}

TEST(Cutscenes, SubtitlesRunASecondBehindTheSceneAndEndWithAnEmptyLine) {
  Playtest game({.scene = "intro", .files = {{"Texts/intro_vo_EN.xml", R"(<VoiceOverFromXML><Timeline>
      <VO from="1" to="3" text="One[br]two"/><VO from="2" to="4" text="Three"/></Timeline></VoiceOverFromXML>)"}}});
  const auto line = Cutscene()->voiceOverText;
  // Each time counts from the previous check. The first line, due at 1, shows at 2. The second is
  // due at 2 but waits for the first to end at 3, so it shows at 4. Its own end at 4 comes a
  // second late too, at 5.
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
  // The hint has gone by now, 5 s after the press, so this tap merely brings it back. After
  // another 1.5 s it is still up, and the next tap skips.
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
