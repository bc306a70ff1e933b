#pragma once

#include "engine/base/math.h"

namespace grubbin {

/// A key by its place on the keyboard, whatever the layout. The numbers are USB usage ids, so a key that has no name
/// here still has a value.
// clang-format off
enum class Key {
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Right = 79, Left, Down, Up,
  LeftControl = 224, LeftShift, LeftAlt,
};
// clang-format on

enum class PadButton {
  AButtonPad,
  BButtonPad,
  XButtonPad,
  YButtonPad,
  LBButtonPad,
  RBButtonPad,
  SelectButtonPad,
  OptionsButtonPad,
  LeftAnalogButton,
  RightAnalogButton,
};
inline constexpr int kPadButtonCount = static_cast<int>(PadButton::RightAnalogButton) + 1;

/// Triggers run from 0 to 1, the others from -1 to 1 with right and up positive.
enum class PadAxis {
  LTButtonPad,
  RTButtonPad,
  HorizontalLeftPad,
  VerticalLeftPad,
  HorizontalRightPad,
  VerticalRightPad,
  DPADHorizontalPad,
  DPADVerticalPad,
};
inline constexpr int kPadAxisCount = static_cast<int>(PadAxis::DPADVerticalPad) + 1;

/// A finger that is on the screen.
struct Touch {
  int fingerId = 0;  // The lowest number that was free when it landed.
  Vec2 position;
  int tapCount = 1;  // 2 for the second tap of a double tap, and so on.
};

}  // namespace grubbin
