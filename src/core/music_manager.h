#pragma once

#include <string>
#include <string_view>

#include "core/singleton_behaviour.h"
#include "engine/base/ordered_map.h"

namespace grubbin {

class AudioSource;
struct ChamberLow;
class MyMusic;
struct ChamberLow;

/// Plays one track at a time, and switches between a chamber's exploration music, its battle music and boss music.
/// Its children are the tracks. The track plays on across a scene load, but the mode ends there.
class MusicManager : public SingletonBehaviour<MusicManager> {
 public:
  enum class Mode { None, Exploration, Battle, BossFight };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void Update() override;

  /// Fades the present track out, and then the named one in. Leaves the mode alone, as do the next four.
  void PlayMusic(std::string_view name, float timeToFadeIn, float timeToFadeOut, float volume = 1,
                 float seekProgress = 0);
  void StopMusic(float timeToFadeOut, float volumeMax = 1);
  void Pause(float timeToFadeOut);
  void UnPause(float timeToFadeIn);
  void Seek(float time);

  /// "" when there is none.
  std::string GetCurrentMusic() const;
  Ref<MyMusic> GetMyMusicWith(std::string_view name) const { return myMusicDict_.Get(name); }

  void PlayExplorationMusic(const ChamberLow& chamberLow);
  void PlayBattleMusic(const ChamberLow& chamberLow);
  void PlayBossBattleMusic(std::string_view name);
  void StopBossBattleMusicAndReturnToExploration(const ChamberLow& chamberLow);
  /// Battle music until some seconds after the last call.
  void StartBattleMode();
  /// Battle music without that timer.
  void StartBossFightMode();

  /// Gives an object's sound source the distances that all of them share.
  void SetAudioSourceParams(AudioSource& source) const;

  Ref<AudioSource> audioSourceSoundsTemplate;
  Mode currentMode = Mode::None;

 private:
  Sequence SwitchSequence(float timeToFadeIn, float timeToFadeOut, float volume, float seekProgress);

  OrderedMap<Ref<MyMusic>> myMusicDict_;
  Ref<MyMusic> currentMusic_;
  float battleModeTimer_ = 0;
  SequenceHandle switch_;
  std::string switchTarget_;
};

}  // namespace grubbin
