#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/animation.h"

namespace grubbin {

/// What all skeletons of one figure share: its bones, the parts of its drawing and its animations.
/// docs/figures.md describes the files.
struct Rig {
  struct Bone {
    std::string name;
    /// Always an earlier bone; -1 for the first one, "root".
    int parent = -1;
    /// In units of the drawing, with y up.
    Vec2 pivot{0, 0};
    /// Of the groups "bone.variant"; the first is part 1.
    std::vector<std::string> variants;
    /// A setting picks its variant, which play never switches: only the variant shown is made ready in advance.
    bool chosen = false;
  };

  struct Part {
    int bone = 0;
    int variant = kPlainPart;
    Sprite sprite;
  };

  /// "enemies/buttling" is Art/enemies/buttling.yaml, read once in a run. Faults in it are reported as problems and
  /// the rest is kept; with no such file the result is null.
  static std::shared_ptr<const Rig> Load(std::string_view name);
  static bool Exists(std::string_view name);
  /// Every drawing under Art/ that has a rig.
  static std::vector<std::string> AllNames();

  std::optional<int> FindBone(std::string_view boneName) const;
  const Animation* FindAnimation(std::string_view animationName) const;

  std::string name;
  /// The point of the drawing that lies on the node, in units with y up.
  Vec2 origin{0, 0};
  /// Seconds over which a loop takes over from an animation that it interrupts.
  float fade = 0.1f;
  std::vector<Bone> bones;
  /// Back to front.
  std::vector<Part> parts;
  Pose setup;
  std::map<std::string, Animation, std::less<>> animations;
  /// Those that the rig's own file defines, in its order.
  std::vector<std::string> ownAnimations;
};

}  // namespace grubbin
