/*
 * Plays a randomly picked clip, once or in a loop, on the node's own source or on the one shared
 * through its parent. Play chooses the source and starts a sequence that handles delay, chance,
 * volume and rests. Stop ends that sequence, and with it any loop.
 */
#include "core/my_sound.h"

#include "core/music_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/problems.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace grubbin {
namespace {

constexpr float kLatestRandomStart = 0.9f;

void AddVariants(ClipList& clips, const Data& data) {
  const auto add = [&clips](const std::string& name) {
    const bool exists = Resources::FindFile("Audio/" + name, ".ogg").has_value();
    if (exists) clips.emplace_back(name);
    return exists;
  };
  // A file with the plain name wins, and numbered ones are then not looked for. Otherwise counting
  // stops at the first gap: with hit_1, hit_2 and hit_4, the last is left out.
  if (add(data.AsText())) return;
  int variant = 1;
  while (add(fmt::format("{}_{}", data.AsText(), variant))) ++variant;
  if (variant == 1) data.Fail(fmt::format("there is no clip '{}'", data.AsText()));
}

}  // namespace

ClipList ClipList::FromData(const Data& data) {
  ClipList clips;
  if (data.IsScalar()) {
    AddVariants(clips, data);
  } else {
    for (const Data& name : data.Items()) AddVariants(clips, name);
  }
  return clips;
}

void MySound::Describe(Fields& fields) {
  fields("volume", volume);
  fields("probabilityToPlayPercentage", probabilityToPlayPercentage);
  fields("randomSeek", randomSeek);
  fields("clipsList", clipsList);
}

void MySound::OnFirstActive() {
  const Ref<AudioSource> independentAudioSource = GetMyIndependentAudioSource();
  const Ref<MusicManager> music = MusicManager::DoesInstanceExist();
  // Only a source of its own is set up here; the shared one keeps its settings.
  if (independentAudioSource && music) music->SetAudioSourceParams(*independentAudioSource);
}

void MySound::Play(const SoundTiming& timing) {
  const Ref<AudioSource> source = GetMyAudioSource();
  // Leaves a sound that is already playing untouched when there is nothing to play.
  if (clipsList.empty() || !source) return;
  if (source == DefaultAudioSource()) Stop(false);
  play_ = Start(PlaySequence(source, timing));
}

void MySound::Stop(bool stopIndependentSourceAudioToo) {
  if (const auto source = stopIndependentSourceAudioToo ? GetMyAudioSource() : DefaultAudioSource()) source->Stop();
  // Without this, a loop would go on to start its next clip.
  play_.Stop();
}

Ref<AudioSource> MySound::GetMyAudioSource() const {
  const Ref<AudioSource> own = GetMyIndependentAudioSource();
  return own ? own : DefaultAudioSource();
}

Ref<AudioSource> MySound::GetMyIndependentAudioSource() const { return GetNode().GetComponent<AudioSource>(); }

Ref<AudioSource> MySound::DefaultAudioSource() const { return GetNode().Find<AudioSource>(".."); }

Sequence MySound::PlaySequence(Ref<AudioSource> source, SoundTiming timing) {
  if (timing.delay > 0) co_await Seconds(timing.delay);
  // Reset after the delay, so a multiplier set before that does not last.
  volumePostMultiplier = 1;
  do {
    source->clip = Random::Pick(clipsList);
    // Pitch changes the playing time: a clip of 3 seconds at pitch 1.5 lasts 2.
    const float length = source->clip.Length() / source->pitch;
    // A loop without rests would never give up control if the length were 0. The negated test also
    // catches a length that is not a number.
    if (!(length > 0)) {
      ReportProblem("PlaySequence error: clip is missing in '{}' in {}", source->Name(), GetNode().Path());
      co_return;
    }
    // A lost roll still waits out the clip's length in silence, which keeps a loop's rhythm.
    if (Random::Chance(probabilityToPlayPercentage)) StartClip(*source);

    for (float left = length; left > 0; left -= kFrameTime) {
      // Written each frame, so that muting and the multiplier also act on a clip already playing.
      source->volume = muted ? 0 : volume * volumePostMultiplier;
      co_await NextFrame();
    }
    // This rest also follows a sound that does not loop, and delays its end.
    if (timing.intervalBettweenLoopsMin > 0 || timing.intervalBettweenLoopsMax > 0) {
      co_await Seconds(Random::Range(timing.intervalBettweenLoopsMin, timing.intervalBettweenLoopsMax));
    }
  } while (timing.loop);
  Stop(false);
}

void MySound::StartClip(AudioSource& source) const {
  if (randomSeek) source.Seek(source.clip.Length() * Random::Range(0.0f, kLatestRandomStart));
  source.Play();
}

}  // namespace grubbin
