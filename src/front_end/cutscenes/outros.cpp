/*
 * Holds three endings as lists of steps, each with a driver, its cues in order and the times on
 * either side of them. A picture lasts until an animation has ended, for a fixed pause, or for
 * both in turn. None of the three replaces StartNext, so the base class decides what comes after.
 * Only the last one has an Update of its own, in which a touch calls StartNext.
 */
#include "front_end/cutscenes/outros.h"

namespace grubbin {
namespace {

constexpr float kFade = 1.5f;
// Each step of the first outro but its first ends one frame after its picture is put away.
constexpr int kFrameAfterStep = 1;

// A loop has no end to wait for, so the pause of 3 seconds sets how long the picture plays.
CutsceneStep Slide(std::string_view driver) { return {driver, kFade, {Cue::Loop("animation"), Cue::Pause(3)}, 1}; }

}  // namespace

const CutsceneScript& Outro1::Script() const {
  // The first step plays scenes 2 to 4 on one driver. After scene4_end comes a fixed pause of 4
  // seconds and no AwaitTrack, so the wait does not follow a change in that animation's length.
  static const CutsceneScript kScript{
      .subtitles = "Texts/outro_1_vo_",
      .music = "exploration3",
      .steps =
          {
              {"animationFrameworkScene2_4",
               kFade,
               {Cue::Once("scene2_start"), Cue::AwaitTrack(), Cue::Loop("scene2_loop"), Cue::Pause(5),
                Cue::Once("scene3_start"), Cue::AwaitTrack(), Cue::Pause(3), Cue::StartPose(),
                Cue::Once("scene4_start"), Cue::AwaitTrack(), Cue::Once("scene4_end"), Cue::Pause(4)},
               1},
              {"animationFrameworkScene5",
               1,
               {Cue::Once("start"), Cue::AwaitTrack(), Cue::Loop("loop"), Cue::Pause(2)},
               kFade,
               kFrameAfterStep},
              {"animationFrameworkScene_intro4",
               kFade,
               {Cue::Loop("sparkle_loop", 1), Cue::Loop("eyes_loop"), Cue::Pause(3), Cue::Once("keys_start"),
                Cue::AwaitTrack(), Cue::Pause(2)},
               kFade,
               kFrameAfterStep},
              {"animationFrameworkScene6", kFade, {Cue::Once("start"), Cue::AwaitTrack()}, kFade, kFrameAfterStep},
              {"animationFrameworkScene7",
               kFade,
               {Cue::Loop("start_loop"), Cue::Pause(1.7f), Cue::Once("start"), Cue::AwaitTrack(), Cue::Loop("loop"),
                Cue::Pause(2)},
               kFade,
               kFrameAfterStep},
              {"animationFrameworkSceneToBeContinue",
               kFade,
               {Cue::FadeMusicOut(6.5f), Cue::Once("animation"), Cue::AwaitTrack(0, kFade)},
               kFade,
               kFrameAfterStep},
          },
      .pauseAtEnd = 1.5f};
  return kScript;
}

const CutsceneScript& Outro2::Script() const {
  // Texts and music are named as in Outro1, so renaming either there means renaming it here too.
  // The ten pauses of 3 seconds alone make 30 seconds.
  static const CutsceneScript kScript{
      .subtitles = "Texts/outro_1_vo_",
      .music = "exploration3",
      .steps = {Slide("animationFrameworkScene_1"), Slide("animationFrameworkScene_2"),
                Slide("animationFrameworkScene_3"), Slide("animationFrameworkScene_4"),
                Slide("animationFrameworkScene_5"), Slide("animationFrameworkScene_6"),
                Slide("animationFrameworkScene_7"), Slide("animationFrameworkScene_8"),
                Slide("animationFrameworkScene_9"), Slide("animationFrameworkScene_10")},
      .pauseAtEnd = 1.5f};
  return kScript;
}

const CutsceneScript& OutroFinal::Script() const {
  // The loops that accompany a picture sit on tracks 1 and up, so that they run on beside the
  // animation that AwaitTrack waits for. Scene 7 has only a loop and so takes its length from a
  // pause.
  static const CutsceneScript kScript{
      .subtitles = "Texts/outro_vo_",
      .music = "",
      .steps = {
          {"animationFrameworkScene1a",
           kFade,
           {Cue::Loop("poopduck_loop", 1), Cue::Loop("sparkle_loop", 2), Cue::Once("start"), Cue::AwaitTrack()},
           kFade},
          {"animationFrameworkScene2", kFade, {Cue::Loop("eye_loop", 1), Cue::Once("start"), Cue::AwaitTrack()}, kFade},
          {"animationFrameworkScene3",
           kFade,
           {Cue::Loop("bg_loop", 1), Cue::Once("start"), Cue::AwaitTrack(), Cue::Loop("start_loop"), Cue::Pause(2)},
           kFade},
          {"animationFrameworkScene4",
           kFade,
           {Cue::Loop("eyes_loop", 1), Cue::Loop("hover_loop", 2), Cue::Loop("sparkle_loop", 3),
            Cue::Once("tear_start"), Cue::AwaitTrack()},
           kFade},
          {"animationFrameworkScene5", kFade, {Cue::Loop("loop", 1), Cue::Once("start"), Cue::AwaitTrack()}, kFade},
          {"animationFrameworkScene6", kFade, {Cue::Once("animation"), Cue::AwaitTrack()}, kFade},
          {"animationFrameworkScene7", kFade, {Cue::Loop("animation"), Cue::Pause(5)}, kFade},
          {"animationFrameworkScene8", kFade, {Cue::Once("animation"), Cue::AwaitTrack()}, kFade},
      }};
  return kScript;
}

void OutroFinal::Update() {
  // The base class's Update is not called, so nothing it does in a frame happens here.
  if (IsScreenTouched()) StartNext();
}

}  // namespace grubbin
