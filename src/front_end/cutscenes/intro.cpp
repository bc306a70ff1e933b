/*
 * Lists the eight pictures of the opening as data and replaces the way on to the next scene.
 * Script hands the base class the steps with their cues, text prefix and music. StartNext closes
 * the cutscene once: the music, the picture and the voice fade over the same half second, and then
 * the scene "loading" is loaded.
 */
#include "front_end/cutscenes/intro.h"

#include "core/music_manager.h"
#include "engine/audio/audio_source.h"
#include "interface/fade_manager.h"

namespace grubbin {
namespace {

constexpr float kClosingTime = 0.5f;
/// Over the subtitles and the hint, which the fades between pictures leave in view.
constexpr int kClosingOrder = 5;

}  // namespace

const CutsceneScript& Intro::Script() const {
  // Built on the first call and kept, so the returned reference stays valid.
  static const CutsceneScript kScript{
      .subtitles = "Texts/intro_vo_",
      .music = "exploration2",
      .steps = {
          {"animationFrameworkScene0", 1.5f, {Cue::Once("start"), Cue::AwaitTrack(), Cue::Loop("loop", 1)}, 1.5f},
          {"animationFrameworkScene1",
           1.5f,
           {Cue::Loop("grosswold_laugh", 1), Cue::Loop("lorella_lough", 2), Cue::Loop("mouth_laugh", 3),
            Cue::Loop("grubbin_prepare_loop", 4), Cue::Pause(2.3f), Cue::Once("grubbin", 4), Cue::AwaitTrack(4),
            Cue::Loop("grubbin_loop", 4)},
           1.3f},
          {"animationFrameworkScene2", 1, {Cue::Loop("cry_loop"), Cue::Loop("fishes_loop", 1), Cue::Pause(5)}, 1},
          {"animationFrameworkScene3",
           1,
           {Cue::Loop("loop", 1), Cue::Once("comes"), Cue::AwaitTrack(), Cue::Pause(3)},
           1},
          {"animationFrameworkScene4",
           1,
           {Cue::Loop("eyes_loop"), Cue::Loop("hover_loop", 1), Cue::Loop("sparkle_loop", 2), Cue::Pause(5.5f),
            Cue::Once("excited_start", 3), Cue::AwaitTrack(0), Cue::Pause(2.5f)},
           1},
          {"animationFrameworkScene5a", 1, {Cue::Loop("fire_loop"), Cue::Once("start", 1), Cue::AwaitTrack(1, 1)}, 1},
          {"animationFrameworkScene5b", 1, {Cue::Once("start", 1), Cue::AwaitTrack(1)}, 1},
          {"animationFrameworkScene6",
           1.5f,
           {Cue::Loop("grubbin_loop"), Cue::Loop("poopduck_loop", 1), Cue::Once("apoop_star", 2), Cue::Pause(12)},
           2.5f},
      }};
  return kScript;
}

void Intro::StartNext() {
  // Setting clicked as it is tested lets one call through; a second would start another fade and
  // another load.
  if (!std::exchange(clicked, true)) Start(StartNextSequence());
}

Sequence Intro::StartNextSequence() {
  MusicManager::Instance()->StopMusic(kClosingTime);
  FadeManager::Instance()->StartFadeOut(kClosingTime, kClosingOrder);
  // The two fades above are not awaited, so all three run together. At p = 0.25 the voice is at
  // volume 0.75.
  co_await Tween(kClosingTime, [this](float p) { voAudioSource->volume = 1 - p; });
  co_await NextFrame();
  Stage::LoadScene("loading");
}

}  // namespace grubbin
