#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/animation.h"

namespace grubbin {

struct Rig;

/// An animation as it plays on a track.
struct TrackEntry {
  const std::string& Name() const { return animation->name; }
  float Duration() const { return animation->length; }
  /// It has played to its end once; a loop is complete after its first round.
  bool IsComplete() const { return time >= animation->length; }

  const Animation* animation = nullptr;
  bool loop = false;
  /// Seconds since it started; a loop does not wrap it.
  double time = 0;
};

/// The tracks of one skeleton and the pose that they give. A pose is worked out only when someone asks for it, so
/// figures that nobody sees cost next to nothing.
class Animator {
 public:
  struct FiredEvent {
    int track = 0;
    std::string name;
  };

  explicit Animator(std::shared_ptr<const Rig> rig);

  const Rig& GetRig() const { return *rig_; }

  void Play(int track, const Animation& animation, bool loop);
  void Clear(int track);
  void ClearAll();
  void SetToSetupPose();
  const TrackEntry* Current(int track) const;

  /// Gives the events that were passed, so that handlers run when the tracks are safe to change.
  std::vector<FiredEvent> Advance(float seconds);
  Pose CurrentPose() const;

 private:
  struct Track {
    /// None once the track is cleared.
    std::optional<TrackEntry> current;
    /// What gives the pose. It differs from `current` under a `keep` animation, and stands still after a clearing.
    std::optional<TrackEntry> shown;
  };

  void Keep(const Animation& animation);

  std::shared_ptr<const Rig> rig_;
  std::map<int, Track> tracks_;
  /// The setup pose as changed by `keep` animations.
  Pose rest_;
  Pose fadingOut_;
  float fadeLeft_ = 0;
};

}  // namespace grubbin
