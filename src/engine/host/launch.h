#pragma once

#include <string>

namespace grubbin {

/// How this run was started, as far as the game's logic cares.
struct Launch {
  static const Launch& Current();

  /// The developer keys work.
  bool developer = false;
  /// The game is played with a pad only.
  bool pad = false;
  /// For developers: the chamber in which a game starts at once, or "".
  std::string chamber;
};

}  // namespace grubbin
