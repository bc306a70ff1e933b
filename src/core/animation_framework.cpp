/*
 * Wraps a skeleton so that starting, stopping and resetting animations also handles the matching
 * sounds and passes the call on to a list of followers. Sounds share their names with animations,
 * and lastStartedAnimationName remembers which one to stop. Update watches the time scale and
 * mutes the object's sounds while the animation is frozen. Most calls accept a missing skeleton
 * and then do nothing or return a neutral value.
 */
#include "core/animation_framework.h"

#include "core/sounds_for_tile_object.h"
#include "engine/base/problems.h"
#include "engine/resources/fields.h"
#include "engine/skeleton/skeleton.h"
#include "world/tile_object.h"

namespace grubbin {
namespace {

constexpr int kLongestChain = 16;

}  // namespace

void AnimationFramework::Describe(Fields& fields) {
  fields("skeleton", skeleton);
  fields("animationDefaultTimeScale", animationDefaultTimeScale);
  fields("ignoreGameplayPause", ignoreGameplayPause);
  fields("propagateAnimationsTo", propagateAnimationsTo);
}

void AnimationFramework::OnLoaded(std::string_view) {
  if (!skeleton) skeleton = GetNode().GetComponentInChildren<Skeleton>();
  // Each start is passed on along the list, so a circle would never end.
  if (Reaches(*this, kLongestChain)) throw std::invalid_argument("propagateAnimationsTo leads in a circle");
}

// Follows the lists depth first. If A leads to B and B back to A, the search from A finds itself
// on the second step. The depth limit also ends the search when it runs into a circle that does
// not contain the starting object.
bool AnimationFramework::Reaches(const AnimationFramework& other, int depth) const {
  return depth > 0 && std::ranges::any_of(propagateAnimationsTo, [&](const Ref<AnimationFramework>& follower) {
           return follower == &other || follower->Reaches(other, depth - 1);
         });
}

void AnimationFramework::OnFirstActive() {
  if (skeleton) skeleton->onEvent.Add(this, &AnimationFramework::CommonOnEvent);
}

void AnimationFramework::Update() {
  const float timeScale = GetCurrentTimeScale();
  // The old value is replaced before the early return, so a change that happens without a tile
  // object is not acted on later. Only going to 0 or leaving it matters: a change from 1 to 0.5
  // touches no sound.
  const float before = std::exchange(timeScaleOld_, timeScale);
  if (timeScale == before || !myTileObject || !myTileObject->soundsForObject) return;

  SoundsForTileObject& sounds = *myTileObject->soundsForObject;
  if (timeScale == 0 && before > 0 && sounds.IsPlaying("")) sounds.SetMute(true);
  // Even with nothing playing: a sound that ended during the pause would leave the object mute for good.
  if (timeScale > 0 && before == 0) sounds.SetMute(false);
}

void AnimationFramework::StartAnimation(std::string_view name, bool loop, int track, bool playSound,
                                        bool stopLastSound) {
  // Followers come first, so they start even if this object has no skeleton and reports a problem.
  for (const auto& follower : propagateAnimationsTo)
    follower->StartAnimation(name, loop, track, playSound, stopLastSound);
  if (!skeleton) return ReportProblem("Error: animation framework '{}' : skeleton=null;", Name());
  if (!skeleton->GetRig()) {
    // A node called Mesh says little in a report, so its parent is named instead.
    const Ref<Node> named = Name() == "Mesh" && GetNode().Parent() ? GetNode().Parent() : &GetNode();
    return ReportProblem("skeleton.state == null in {} animation name:{}", named->Name(), name);
  }

  // Has to run before the new name is stored, because it stops the sound by the old one.
  if (stopLastSound) StopLastSound();
  if (playSound && myTileObject) myTileObject->PlaySound(name, loop);
  lastStartedAnimationName = name;
  if (skeleton->SetAnimation(track, lastStartedAnimationName, loop)) skeleton->Advance(0);
}

void AnimationFramework::StopAnimations(int track, bool startPose, bool stopSound) {
  for (const auto& follower : propagateAnimationsTo) follower->StopAnimations(track, startPose, stopSound);
  if (skeleton) skeleton->ClearTrack(track);
  if (startPose) SetStartPose();
  if (stopSound) StopLastSound();
  // Cleared last, since StopLastSound needs the name. Afterwards there is no sound left to stop
  // until the next start.
  lastStartedAnimationName.clear();
}

void AnimationFramework::StopLastSound() {
  if (myTileObject && !lastStartedAnimationName.empty()) myTileObject->StopSound(lastStartedAnimationName);
}

void AnimationFramework::SetStartPose() {
  for (const auto& follower : propagateAnimationsTo) follower->SetStartPose();
  if (skeleton) skeleton->SetToSetupPose();
}

// A bare variant: it plays no sound, skips the followers, leaves lastStartedAnimationName alone
// and needs a skeleton. The duration is read after the start, so it belongs to the new animation.
// With loop set, the wait still covers just one round.
Sequence AnimationFramework::StartAnimationSequence(std::string name, bool loop, int track) {
  skeleton->SetAnimation(track, name, loop);
  co_await Seconds(GetDurationTime(track));
}

bool AnimationFramework::IsPlaying(int track) const {
  const TrackEntry* entry = skeleton ? skeleton->Current(track) : nullptr;
  return entry && !entry->IsComplete();
}

std::string AnimationFramework::GetCurrentAnimation(int track) const {
  const TrackEntry* entry = skeleton ? skeleton->Current(track) : nullptr;
  return entry ? std::string(entry->Name()) : "";
}

// Falls back to the skeleton's default animation when the track is empty.
std::string AnimationFramework::GetAnimationName(int track) const {
  std::string name = GetCurrentAnimation(track);
  return name.empty() && skeleton ? skeleton->defaultAnimation : name;
}

float AnimationFramework::GetDurationTime(int track) const {
  const TrackEntry* entry = skeleton ? skeleton->Current(track) : nullptr;
  return entry ? entry->Duration() : 0;
}

// Without asDefault the stored default survives, so a caller can set 0 to freeze the animation and
// later go back to animationDefaultTimeScale.
void AnimationFramework::SetTimeScale(float timeScale, bool asDefault) {
  if (skeleton) skeleton->timeScale = timeScale;
  if (asDefault) animationDefaultTimeScale = timeScale;
}

float AnimationFramework::GetCurrentTimeScale() const {
  return skeleton ? skeleton->timeScale : animationDefaultTimeScale;
}

void AnimationFramework::SetFlipX(bool flip) {
  if (skeleton) skeleton->flipX = flip;
}

bool AnimationFramework::GetFlipX() const { return skeleton && skeleton->flipX; }

void AnimationFramework::SetVisible(bool visible) {
  if (skeleton) skeleton->GetNode().SetActive(visible);
}

void AnimationFramework::SetOrderInLayer(int order) {
  if (skeleton) skeleton->sortingOrder = order;
}

void AnimationFramework::AddEventCallback(const std::string& key, Ref<Object> owner, std::function<void()> callback) {
  // Callbacks add up: a second one under the same key joins the first.
  events_[key].Add(owner, std::move(callback));
}

void AnimationFramework::CommonOnEvent(int, const std::string& name) {
  // Looks the name up without adding it, and an event nobody listens to is ignored.
  if (const auto callbacks = events_.find(name); callbacks != events_.end()) callbacks->second();
}

}  // namespace grubbin
