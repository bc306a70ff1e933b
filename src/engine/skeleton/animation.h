#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/skeleton/keyframes.h"

namespace grubbin {

/// What an animation can change about a bone, in the drawing's terms: pixels with y down, and degrees clockwise.
enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY, Squash, Scale, Alpha, Mirror, Part, Count };

/// Values of BoneProperty::Part beside the numbers of a bone's variants, which start at 1.
inline constexpr int kPlainPart = 0;
inline constexpr int kNoPart = -1;

/// The value that changes nothing.
float NeutralValue(BoneProperty property);

class BonePose {
 public:
  BonePose();

  float& operator[](BoneProperty property) { return values_[static_cast<size_t>(property)]; }
  float operator[](BoneProperty property) const { return values_[static_cast<size_t>(property)]; }

  /// Takes that share of `other`, except in what has no in-between: the part shown and the mirroring.
  void MoveTowards(const BonePose& other, float share);

 private:
  std::array<float, static_cast<size_t>(BoneProperty::Count)> values_{};
};

/// One entry for each bone of a rig.
using Pose = std::vector<BonePose>;

/// One property of one bone over time. It repeats at its own pace, so a slow blink can lie over a quick walk.
struct AnimationChannel {
  int bone = 0;
  BoneProperty property = BoneProperty::X;
  Keyframes keys;
  float period = 1;
  float strength = 1;
  /// For BoneProperty::Part: the part that each word of the keys stands for.
  std::vector<int> parts;
};

struct AnimationEvent {
  std::string name;
  /// A fraction of the animation's length.
  float at = 0;
};

struct Animation {
  /// Writes what the animation keys into `pose`; the part "_" is the one that `rest` shows.
  void Apply(double time, bool loop, const Pose& rest, Pose& pose) const;
  void Stretch(float factor);

  std::string name;
  float length = 1;
  /// Its movement adds to that of lower tracks instead of replacing it.
  bool additive = false;
  /// It changes the figure's look for good, and what its track showed before plays on.
  bool keep = false;
  /// Channels of one bone and property combine; of their parts, the last that is not "_" wins.
  std::vector<AnimationChannel> channels;
  std::vector<AnimationEvent> events;
};

}  // namespace grubbin
