#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace grubbin {

class Skeleton;
class TileObject;

/// How the game drives a skeleton. It passes starts and stops on to other drivers, plays the owning tile object's sound
/// of the same name as an animation, and mutes that object while the time scale is 0.
class AnimationFramework : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(std::string_view contentPath) override;
  void OnFirstActive() override;
  void Update() override;

  void StartAnimation(std::string_view name, bool loop, int track = 0, bool playSound = true,
                      bool stopLastSound = true);
  void StopAnimations(int track, bool startPose, bool stopSound);
  void SetStartPose();
  /// Plays it on this skeleton alone, without sound, and waits for its length.
  Sequence StartAnimationSequence(std::string name, bool loop, int track);

  /// Whether the track's animation has yet to reach its end for the first time.
  bool IsPlaying(int track = 0) const;
  /// "" for an empty track.
  std::string GetCurrentAnimation(int track = 0) const;
  /// The skeleton's default animation for an empty track.
  std::string GetAnimationName(int track = 0) const;
  /// 0 for an empty track.
  float GetDurationTime(int track = 0) const;

  void SetTimeScale(float timeScale, bool asDefault = false);
  float GetCurrentTimeScale() const;
  float GetDefaultTimeScale() const { return animationDefaultTimeScale; }
  void SetFlipX(bool flip);
  bool GetFlipX() const;
  void SetVisible(bool visible);
  void SetOrderInLayer(int order);
  /// The skeleton is its own renderer.
  Ref<Skeleton> GetRenderer() const { return skeleton; }
  Ref<Skeleton> GetMeshRenderer() const { return skeleton; }

  void SetMyTileObject(Ref<TileObject> owner) { myTileObject = owner; }
  /// The callback goes away with `owner`.
  void AddEventCallback(const std::string& key, Ref<Object> owner, std::function<void()> callback);

  /// When the template names none: the first on this node or below it.
  Ref<Skeleton> skeleton;
  float animationDefaultTimeScale = 1;
  bool ignoreGameplayPause = false;
  std::vector<Ref<AnimationFramework>> propagateAnimationsTo;

  Ref<TileObject> myTileObject;
  std::string lastStartedAnimationName;

 private:
  void CommonOnEvent(int track, const std::string& name);
  void StopLastSound();
  bool Reaches(const AnimationFramework& other, int depth) const;

  float timeScaleOld_ = 1;
  std::map<std::string, Event<>> events_;
};

}  // namespace grubbin
