/*
 * Decides which track is heard and fades from one to the next. The chamber and boss methods set
 * the mode, choose a track and hand it to PlayMusic, which runs one switch at a time: fade out,
 * wait, look up the name, fade in. The mode ranks the requests, as a boss fight turns away both
 * exploration and battle music. Update leads a timed battle back to exploration.
 */
#include "core/music_manager.h"

#include "core/my_music.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/resources/fields.h"
#include "world/world.h"

namespace grubbin {
namespace {

constexpr float kBattleTime = 12;
constexpr float kCalmFadeIn = 0.5f;
constexpr float kCalmFadeOut = 1;
constexpr float kBattleFadeIn = 0.2f;
constexpr float kBattleFadeOut = 0.3f;
// A share of the track's length, not seconds: a track of 120 seconds starts somewhere in its first
// 60.
constexpr float kLatestBattleStart = 0.5f;

const ChamberLow* ChamberInPlay() {
  const Ref<World> world = World::DoesInstanceExist();
  return world ? world->myChamberLow.get() : nullptr;
}

}  // namespace

void MusicManager::Describe(Fields& fields) { fields("audioSourceSoundsTemplate", audioSourceSoundsTemplate); }

void MusicManager::OnCreated() {
  SingletonBehaviour::OnCreated();
  // The node names become the keys for PlayMusic, so a renamed child is no longer found under its
  // old name.
  for (const Ref<Node>& child : GetNode().Children()) {
    if (const auto track = child->GetComponent<MyMusic>()) myMusicDict_[child->Name()] = track;
  }
  // Otherwise a boss fight that was never finished would block all other music for good.
  Stage::OnSceneLeaving().Add(this, [this] { currentMode = Mode::None; });
}

void MusicManager::Update() {
  // The last test also counts down, and lets the code below run just once, in the frame where the
  // timer runs out. A timer that is already at zero ends nothing.
  if (currentMode != Mode::Battle || battleModeTimer_ <= 0 || (battleModeTimer_ -= kFrameTime) > 0) return;
  if (const ChamberLow* chamber = ChamberInPlay()) PlayExplorationMusic(*chamber);
}

void MusicManager::PlayMusic(std::string_view name, float timeToFadeIn, float timeToFadeOut, float volume,
                             float seekProgress) {
  // During a switch, the track on its way in is the one to compare with. While A fades out for B,
  // asking for B again does nothing, but asking for A drops B and starts A anew after the fade.
  if (name == (switch_.IsRunning() ? switchTarget_ : GetCurrentMusic())) return;
  switch_.Stop();
  switchTarget_ = name;
  switch_ = Start(SwitchSequence(timeToFadeIn, timeToFadeOut, volume, seekProgress));
}

Sequence MusicManager::SwitchSequence(float timeToFadeIn, float timeToFadeOut, float volume, float seekProgress) {
  if (currentMusic_) {
    currentMusic_->Stop(timeToFadeOut, 1);
    co_await Seconds(timeToFadeOut);
    co_await NextFrame();
  }
  currentMusic_ = GetMyMusicWith(switchTarget_);
  // A null track leaves silence, and GetCurrentMusic then returns an empty name.
  if (currentMusic_) currentMusic_->Play(timeToFadeIn, volume, seekProgress);
}

void MusicManager::StopMusic(float timeToFadeOut, float volumeMax) {
  // Otherwise a switch still waiting for its fade would start its track after the stop.
  switch_.Stop();
  if (currentMusic_) std::exchange(currentMusic_, nullptr)->Stop(timeToFadeOut, volumeMax);
}

// During a switch the current track is on its way out, and must not be held or brought back.
void MusicManager::Pause(float timeToFadeOut) {
  if (currentMusic_ && !switch_.IsRunning()) currentMusic_->Pause(timeToFadeOut);
}

void MusicManager::UnPause(float timeToFadeIn) {
  if (currentMusic_ && !switch_.IsRunning()) currentMusic_->UnPause(timeToFadeIn);
}

void MusicManager::Seek(float time) {
  if (currentMusic_) currentMusic_->Seek(time);
}

std::string MusicManager::GetCurrentMusic() const { return currentMusic_ ? currentMusic_->Name() : ""; }

void MusicManager::PlayExplorationMusic(const ChamberLow& chamberLow) {
  if (currentMode == Mode::BossFight) return;
  if (chamberLow.explorationMusic.empty()) return StopMusic(kCalmFadeOut);
  currentMode = Mode::Exploration;
  const int index = chamberLow.GetMyExplorationMusicIndex();
  // A negative index leaves the present track playing.
  if (index >= 0) PlayMusic(chamberLow.explorationMusic.at(index), kCalmFadeIn, kCalmFadeOut);
}

void MusicManager::PlayBattleMusic(const ChamberLow& chamberLow) {
  // Leaving early in Battle mode keeps the track picked at its start; going on would pick at
  // random again with each call.
  if (currentMode == Mode::Battle || currentMode == Mode::BossFight || chamberLow.battleMusic.empty()) return;
  currentMode = Mode::Battle;
  const std::string& track = Random::Pick(chamberLow.battleMusic);
  PlayMusic(track, kBattleFadeIn, kBattleFadeOut, 1, Random::Range(0.0f, kLatestBattleStart));
}

void MusicManager::PlayBossBattleMusic(std::string_view name) {
  currentMode = Mode::BossFight;
  PlayMusic(name, kCalmFadeIn, kCalmFadeOut);
}

void MusicManager::StopBossBattleMusicAndReturnToExploration(const ChamberLow& chamberLow) {
  // Must come first, since PlayExplorationMusic does nothing in BossFight mode.
  currentMode = Mode::Exploration;
  PlayExplorationMusic(chamberLow);
}

void MusicManager::StartBattleMode() {
  const ChamberLow* chamber = ChamberInPlay();
  if (!chamber || chamber->battleMusic.empty()) return;
  // Set on every call that gets here, so a further call during a battle gives it a full 12 seconds
  // again while the track plays on.
  battleModeTimer_ = kBattleTime;
  PlayBattleMusic(*chamber);
}

void MusicManager::StartBossFightMode() {
  if (const ChamberLow* chamber = ChamberInPlay()) PlayBattleMusic(*chamber);
}

void MusicManager::SetAudioSourceParams(AudioSource& source) const {
  source.playOnCreation = false;
  source.group = MixerGroup::Sounds;
  source.minDistance = audioSourceSoundsTemplate->minDistance;
  source.maxDistance = audioSourceSoundsTemplate->maxDistance;
  source.spread = audioSourceSoundsTemplate->spread;
  source.spatialBlend = audioSourceSoundsTemplate->spatialBlend;
  source.dopplerLevel = audioSourceSoundsTemplate->dopplerLevel;
}

}  // namespace grubbin
