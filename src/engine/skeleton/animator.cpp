#include "engine/skeleton/animator.h"

#include <algorithm>
#include <tuple>

#include "engine/skeleton/rig.h"

namespace grubbin {
namespace {

// How often an event has come round before `time`. One at the very end of a one-shot comes with its completion.
int Occurrences(const TrackEntry& entry, const AnimationEvent& event, double time) {
  const double rounds = time / entry.Duration();
  if (!entry.loop) return rounds > event.at || rounds >= 1 ? 1 : 0;
  return std::max(0, static_cast<int>(std::ceil(rounds - event.at)));
}

// A frame may pass several events, and in a loop the end of one round and the start of the next: they come in the
// order in which they happen, whatever the order of the list.
void FireInTimeOrder(int track, const TrackEntry& entry, double before, std::vector<Animator::FiredEvent>& fired) {
  struct Passed {
    double rounds;  // When it happened, in lengths of the animation.
    int round;
    std::size_t listed;
    const std::string* name;
  };
  std::vector<Passed> passed;
  const std::vector<AnimationEvent>& events = entry.animation->events;
  for (std::size_t listed = 0; listed < events.size(); ++listed) {
    const AnimationEvent& event = events[listed];
    const int last = Occurrences(entry, event, entry.time);
    for (int round = Occurrences(entry, event, before); round < last; ++round) {
      passed.push_back({round + event.at, round, listed, &event.name});
    }
  }
  // At a tie, the earlier round first, so that an event at the very end comes before one at the very start.
  std::ranges::sort(passed, {}, [](const Passed& each) { return std::tuple(each.rounds, each.round, each.listed); });
  for (const Passed& each : passed) fired.push_back({track, *each.name});
}

}  // namespace

Animator::Animator(std::shared_ptr<const Rig> rig) : rig_(std::move(rig)), rest_(rig_->setup) {}

void Animator::Play(int track, const Animation& animation, bool loop) {
  Track& slot = tracks_[track];
  const TrackEntry entry{&animation, loop};
  if (animation.keep) {
    Keep(animation);
    slot.current = entry;
    return;
  }
  // A one-shot is timed to the frame and often starts from nothing, so only loops fade in.
  const bool interrupts = slot.current && slot.shown && (slot.shown->loop || !slot.shown->IsComplete());
  if (loop && interrupts) {
    fadingOut_ = CurrentPose();
    fadeLeft_ = rig_->fade;
  } else if (!animation.additive) {
    fadeLeft_ = 0;
  }
  slot = {entry, entry};
}

void Animator::Keep(const Animation& animation) { animation.Apply(animation.length, false, rig_->setup, rest_); }

void Animator::Clear(int track) {
  if (const auto found = tracks_.find(track); found != tracks_.end()) found->second.current.reset();
}

void Animator::ClearAll() {
  for (auto& [number, track] : tracks_) track.current.reset();
}

void Animator::SetToSetupPose() {
  std::erase_if(tracks_, [](const auto& numbered) { return !numbered.second.current; });
  fadeLeft_ = 0;
}

const TrackEntry* Animator::Current(int track) const {
  const auto found = tracks_.find(track);
  return found != tracks_.end() && found->second.current ? &*found->second.current : nullptr;
}

std::vector<Animator::FiredEvent> Animator::Advance(float seconds) {
  std::vector<FiredEvent> fired;
  if (!(seconds > 0)) return fired;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - seconds);
  for (auto& [number, track] : tracks_) {
    if (!track.current) continue;
    TrackEntry& entry = *track.current;
    const double before = entry.time;
    entry.time += seconds;
    if (track.shown) track.shown->time += seconds;
    FireInTimeOrder(number, entry, before, fired);
  }
  return fired;
}

Pose Animator::CurrentPose() const {
  Pose pose = rest_;
  // What a cleared track left behind lies under everything that still plays.
  for (const bool playing : {false, true}) {
    for (const auto& [number, track] : tracks_) {
      if (!track.shown || track.current.has_value() != playing) continue;
      track.shown->animation->Apply(track.shown->time, track.shown->loop, rest_, pose);
    }
  }
  if (fadeLeft_ > 0) {
    for (size_t bone = 0; bone < pose.size(); ++bone) pose[bone].MoveTowards(fadingOut_[bone], fadeLeft_ / rig_->fade);
  }
  return pose;
}

}  // namespace grubbin
