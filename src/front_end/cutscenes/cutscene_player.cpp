/*
 * Plays a cutscene from the script that a derived class supplies. Once the scene is active, two
 * sequences run side by side: one takes the pictures through fade-in, cues and fade-out, and the
 * other counts frames to time the voice, subtitles and sounds. Neither waits for the other, so the
 * script's timings must fit together. Update watches for taps and starts the hint, which handles
 * the skip, and StartNext leaves the scene.
 */
#include "front_end/cutscenes/cutscene_player.h"

#include "core/animation_framework.h"
#include "core/global_settings.h"
#include "core/input_manager.h"
#include "core/music_manager.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/resources/fields.h"
#include "engine/text/text.h"
#include "front_end/pad_hint.h"
#include "interface/fade_manager.h"

namespace grubbin {
namespace {

constexpr float kMusicVolume = 0.2f;
constexpr float kMusicVolumeAtFadeOut = 0.1f;
constexpr float kVoiceDelay = 1;
/// It is opaque for the first half, and fades in the second.
constexpr float kHintTime = 2;

// Only Pause and AwaitTrack take time, so the cues between them follow one another without a wait.
// AwaitTrack must come after the cue that fills its track: a 5 second animation with a margin of 1
// waits 4 seconds from here.
Sequence Perform(Cue cue, Ref<AnimationFramework> picture) {
  switch (cue.kind) {
    case Cue::Kind::Once:
    case Cue::Kind::Loop: picture->StartAnimation(cue.animation, cue.kind == Cue::Kind::Loop, cue.track); break;
    case Cue::Kind::Pause: co_await Seconds(cue.seconds); break;
    case Cue::Kind::AwaitTrack: co_await Seconds(picture->GetDurationTime(cue.track) - cue.seconds); break;
    case Cue::Kind::StartPose: picture->SetStartPose(); break;
    case Cue::Kind::FadeMusicOut: MusicManager::Instance()->StopMusic(cue.seconds, kMusicVolumeAtFadeOut); break;
  }
}

}  // namespace

void CutscenePlayer::SoundInTimeline::Describe(Fields& fields) {
  fields("time", time);
  fields("clip", clip);
  fields("volume", volume);
  fields("loopTime", loopTime);
  fields("fadeInTime", fadeInTime);
  fields("fadeOutTime", fadeOutTime);
}

void CutscenePlayer::Describe(Fields& fields) {
  fields("voiceOverText", voiceOverText);
  fields("tapToSkipText", tapToSkipText);
  fields("voAudioSource", voAudioSource);
  fields("sfxAudioSource", sfxAudioSource);
  fields("soundsInTimeline", soundsInTimeline);
  // Sized before the loop so that each step has an element to bind. Script() must therefore
  // already work while the fields are described.
  drivers_.resize(Script().steps.size());
  for (std::size_t i = 0; i < drivers_.size(); ++i) fields(Script().steps[i].driver, drivers_[i]);
}

// VoiceOverSequece looks only at the next sound in the list. With times 5 and 3, the second would
// wait behind the first and come late.
void CutscenePlayer::OnLoaded(std::string_view) {
  if (!std::ranges::is_sorted(soundsInTimeline, {}, &SoundInTimeline::time)) {
    throw std::runtime_error("The timeline's sounds are not in the order of their times.");
  }
}

void CutscenePlayer::OnCreated() {
  TextsFromCSV::LoadUnlessLoaded();
  // The upper-case language code is appended to the script's name. If loading fails, the cutscene
  // runs without subtitles.
  hasSubtitles_ =
      VoiceOverFromXML::LoadXML(fmt::format("{}{}", Script().subtitles, ToUpper(GlobalSettings::Language())));
  voiceOverText->text.clear();
  tapToSkipText->SetEnabled(false);
  tapToSkipText->text = WithPadHint("pad_button_plus", Localised("intro_taptostart"));
  stepPictures_.clear();
  for (std::size_t i = 0; i < drivers_.size(); ++i) {
    Node& node = drivers_[i]->GetNode();
    // Every picture starts hidden, and StepSequence switches on one at a time.
    node.SetActive(false);
    stepPictures_.push_back(Picture::RequestsOf([&node] { PreloadPictures(node); }));
    // Measured while the scene loads, so that no later frame parses a file to do it.
    for (const Picture::PreloadRequest& request : stepPictures_.back()) request.picture->Bounds();
    SetPreloadWithScene(node, i == 0);
  }
  // The second step is prepared here because BringPicturesOf isn't called for the first one.
  if (stepPictures_.size() > 1) Picture::PrepareAhead(stepPictures_[1]);
}

void CutscenePlayer::OnFirstActive() {
  // Starts from black, so that the first step has something to fade in from.
  FadeManager::Instance()->SetFullFadeOut();
  Start(IntroSequence());
  Start(VoiceOverSequece());
}

void CutscenePlayer::Update() {
  // While the hint runs, taps are left to TapCooldownSequence, which tells a second one from the
  // first.
  if (IsTapped() && !hint_.IsRunning()) hint_ = Start(TapCooldownSequence());
}

void CutscenePlayer::StartNext() { Stage::LoadScene("menu"); }

bool CutscenePlayer::IsScreenTouched() { return !Input::Touches().empty() || Input::MouseHeld(); }

// A pad taps with its "Options" shortcut, and keyboard and mouse never do. Touch counts for as
// long as it is held, not just when it begins.
bool CutscenePlayer::IsTapped() {
  const auto input = InputManager::Instance();
  if (input->inputType == InputType::Pad) return input->CheckShortcutButtonFromString("Options");
  return input->inputType != InputType::KeyboardMouse && IsScreenTouched();
}

Sequence CutscenePlayer::IntroSequence() {
  if (!Script().music.empty()) MusicManager::Instance()->PlayMusic(Script().music, 0, 0, kMusicVolume);
  // The flag is read between steps, so a picture that is already up still plays to its end.
  for (std::size_t i = 0; i < drivers_.size() && !clicked; ++i) co_await StepSequence(i);
  if (Script().pauseAtEnd > 0) co_await Seconds(Script().pauseAtEnd);
  StartNext();
}

Sequence CutscenePlayer::StepSequence(std::size_t index) {
  const CutsceneStep& step = Script().steps[index];
  const Ref<AnimationFramework> picture = PictureOf(index);
  if (index > 0) BringPicturesOf(index);
  picture->GetNode().SetActive(true);
  // Not awaited, so the cues begin during the fade-in. The fade-out is awaited, and the picture is
  // put away only once the screen is dark.
  FadeManager::Instance()->StartFadeIn(step.fadeIn);
  for (const Cue& cue : step.cues) co_await Perform(cue, picture);
  co_await FadeManager::Instance()->StartFadeOut(step.fadeOut);
  picture->GetNode().SetActive(false);
  for (int frame = 0; frame < step.framesAfter; ++frame) co_await NextFrame();
}

// Needs an index of at least 1. At index 2 it releases step 1, loads step 2 and prepares step 3.
// Both flags are set before PreloadSceneAgain, so that the reload goes by the new choice.
void CutscenePlayer::BringPicturesOf(std::size_t index) {
  // The screen is black, so the frame that swaps them may take a little longer.
  SetPreloadWithScene(PictureOf(index - 1)->GetNode(), false);
  SetPreloadWithScene(PictureOf(index)->GetNode(), true);
  Picture::PreloadSceneAgain();
  if (index + 1 < stepPictures_.size()) Picture::PrepareAhead(stepPictures_[index + 1]);
}

Sequence CutscenePlayer::VoiceOverSequece() {
  co_await Seconds(kVoiceDelay);
  voAudioSource->Play();
  std::size_t nextSound = 0;
  for (int frame = 1;; ++frame) {
    // Time is counted in frames from the start of the voice, so kVoiceDelay isn't part of it.
    const float time = static_cast<float>(frame) / kFramesPerSecond;
    if (hasSubtitles_) ShowSubtitleAt(time);
    // At most one sound starts per frame, and those with equal times start in successive frames.
    if (nextSound < soundsInTimeline.size() && time > soundsInTimeline[nextSound].time) {
      Start(PlaySound(soundsInTimeline[nextSound++]));
    }
    co_await NextFrame();
  }
}

// Moves on by at most one line per call. A line from 2 to 4 seconds shows at 3, and past 4 it
// gives way to the next, which stays blank until its own start. After the last line the text is
// empty.
void CutscenePlayer::ShowSubtitleAt(float time) {
  auto line = VoiceOverFromXML::GetVoiceOverText();
  if (line && time > line->endTime) {
    VoiceOverFromXML::DismissVoiceOverText();
    line = VoiceOverFromXML::GetVoiceOverText();
  }
  voiceOverText->text = line && time > line->startTime ? ReplaceAll(line->text, "[br]", "\n") : "";
}

Sequence CutscenePlayer::PlaySound(SoundInTimeline sound) {
  sfxAudioSource->clip = sound.clip;
  sfxAudioSource->loop = sound.loopTime > 0;
  sfxAudioSource->volume = sound.volume;
  sfxAudioSource->Play();
  // A sound without a loop time needs no further care, and its fade times are ignored.
  if (!sfxAudioSource->loop) co_return;

  const float volume = sound.volume;
  // With a volume of 0.5, halfway through the fade-in gives 0.25. Fades of 2 and 4 seconds around
  // a loopTime of 10 take 16 seconds in all.
  co_await Tween(sound.fadeInTime, [this, volume](float p) { sfxAudioSource->volume = p * volume; });
  co_await Seconds(sound.loopTime);
  co_await Tween(sound.fadeOutTime, [this, volume](float p) { sfxAudioSource->volume = (1 - p) * volume; });
}

Sequence CutscenePlayer::TapCooldownSequence() {
  tapToSkipText->SetEnabled(true);
  bool firstTapHeld = true;
  for (float progress = 0; progress < 1;) {
    progress = StepProgress(progress, kHintTime);
    // At progress 0.5 this is still 1, and at 0.75 it is 0.5.
    tapToSkipText->color = kWhite.WithAlpha(Clamp01(2 * (1 - progress)));
    co_await NextFrame();
    // Stays true until the first tap is let go, so one long press can't count as two taps. Once
    // the hint has run out, the next tap is a first one again.
    firstTapHeld = firstTapHeld && IsTapped();
    if (!firstTapHeld && IsTapped()) StartNext();
  }
  tapToSkipText->SetEnabled(false);
}

}  // namespace grubbin
