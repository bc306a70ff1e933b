#pragma once

namespace grubbin {

/// The hero's half-hearts on their way from one chamber to the next.
struct PlayerLow {
  static constexpr int startPlayerHp = 5;
  static constexpr int startPlayerHpMax = 6;

  void Reset() { *this = {}; }

  int playerHp = startPlayerHp;
  int playerHpMax = startPlayerHpMax;
};

}  // namespace grubbin
