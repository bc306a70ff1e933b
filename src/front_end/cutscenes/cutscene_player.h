#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace grubbin {

class AnimationFramework;
class AudioSource;
class Text;

/// One thing that happens while a picture is up.
struct Cue {
  enum class Kind { Once, Loop, Pause, AwaitTrack, StartPose, FadeMusicOut };

  static constexpr Cue Once(std::string_view animation, int track = 0) { return {Kind::Once, animation, track}; }
  static constexpr Cue Loop(std::string_view animation, int track = 0) { return {Kind::Loop, animation, track}; }
  static constexpr Cue Pause(float seconds) { return {.kind = Kind::Pause, .seconds = seconds}; }
  /// Waits for the whole length of what is on the track, less `margin`.
  static constexpr Cue AwaitTrack(int track = 0, float margin = 0) { return {Kind::AwaitTrack, "", track, margin}; }
  static constexpr Cue StartPose() { return {Kind::StartPose}; }
  static constexpr Cue FadeMusicOut(float seconds) { return {.kind = Kind::FadeMusicOut, .seconds = seconds}; }

  Kind kind;
  std::string_view animation{};
  int track = 0;
  float seconds = 0;
};

/// One picture of a cutscene. Its cues must outlast its fade-in, or the two fades would hold each other up for ever.
struct CutsceneStep {
  /// The field under which the scene names the picture's `AnimationFramework`.
  std::string_view driver;
  float fadeIn;
  std::vector<Cue> cues;
  float fadeOut;
  /// Passed on the dark screen after the picture is put away.
  int framesAfter = 0;
};

struct CutsceneScript {
  /// The resource's name without its language code.
  std::string_view subtitles;
  /// "" lets whatever plays go on.
  std::string_view music;
  std::vector<CutsceneStep> steps;
  float pauseAtEnd = 0;
};

/// Shows a script's pictures one after another through the screen's fade, while subtitles and sounds run beside them on
/// a clock of their own. A first tap shows a hint, and a second one skips.
class CutscenePlayer : public Component {
 public:
  struct SoundInTimeline {
    void Describe(Fields& fields);

    float time = 0;
    AudioClip clip;
    float volume = 1;
    /// With 0 it plays once. Otherwise it loops, and holds its volume for this long between the two fades.
    float loopTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
  };

  static bool IsTapped();

  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnCreated() override;
  void OnFirstActive() override;
  void Update() override;

  virtual const CutsceneScript& Script() const = 0;
  Ref<AnimationFramework> PictureOf(std::size_t step) const { return drivers_.at(step); }
  /// Leaves for the next scene, after the last picture or at a skip.
  virtual void StartNext();

  Ref<Text> voiceOverText;
  Ref<Text> tapToSkipText;
  Ref<AudioSource> voAudioSource;
  /// Plays the timeline's sounds, one at a time.
  Ref<AudioSource> sfxAudioSource;
  std::vector<SoundInTimeline> soundsInTimeline;

 protected:
  static bool IsScreenTouched();

  /// No further picture starts.
  bool clicked = false;

 private:
  Sequence IntroSequence();
  Sequence StepSequence(std::size_t index);
  /// Lets the step before go, and has the next one's pictures made ready while this one plays.
  void BringPicturesOf(std::size_t index);
  Sequence VoiceOverSequece();
  void ShowSubtitleAt(float time);
  Sequence PlaySound(SoundInTimeline sound);
  Sequence TapCooldownSequence();

  /// One for each step.
  std::vector<Ref<AnimationFramework>> drivers_;
  /// What each step shows. Only one is up at a time, and only its pictures are held: the first step's come with the
  /// scene, and each step's are made while the one before plays.
  std::vector<std::vector<Picture::PreloadRequest>> stepPictures_;
  bool hasSubtitles_ = false;
  SequenceHandle hint_;
};

}  // namespace grubbin
