#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/skeleton/rig.h"

namespace grubbin {

class Data;

/// A shared set names bones and parts that not every figure has; in a figure's own file such a name is a slip.
enum class AbsentBones { AreSkipped, AreFaults };

/// Reads one entry under `animations` against a rig's bones and the animations that it has so far.
class AnimationReader {
 public:
  AnimationReader(const Rig& rig, AbsentBones absent) : rig_(rig), absent_(absent) {}

  /// Throws DataError.
  Animation Read(const Data& entry) const;

 private:
  using Channels = std::vector<AnimationChannel>;

  Animation ReadShorthand(const Data& entry) const;
  Animation ReadInFull(const Data& entry) const;
  const Animation& Earlier(const std::string& name, const Data& where) const;
  void LayUnder(Animation& animation, std::span<const std::string> layers, const Data& where) const;
  Channels ReadLine(const Data& line, const std::string& pattern, BoneProperty property, float period) const;
  Channels Bind(const Keyframes& keys, const std::string& pattern, BoneProperty property, float period) const;

  const Rig& rig_;
  AbsentBones absent_;
};

/// "a b" and [a, b] alike.
std::vector<std::string> WordsOf(const Data& data);
float PositiveNumber(const Data& data);

}  // namespace grubbin
