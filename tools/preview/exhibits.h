#pragma once

#include <string>
#include <vector>

namespace grubbin {

class Sheet;

struct ExhibitOptions {
  /// For a rig. "a+b" plays b on the track above a, and "all" is every one. With none, the rig's own and the basics.
  std::vector<std::string> animations;
  /// Pictures of each animation.
  int poses = 6;
};

/// Adds what `name` stands for: a rig, a picture, a template, or a folder of any of them. False when it is none.
bool AddExhibits(Sheet& sheet, const std::string& name, const ExhibitOptions& options);

}  // namespace grubbin
