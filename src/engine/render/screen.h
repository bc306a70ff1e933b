#pragma once

#include "engine/base/math.h"

namespace grubbin {

/// The game's view in pixels, with (0, 0) at its bottom-left corner and y up. It takes the window's size, also when the
/// window is resized, so that a window of any shape shows what a launch at that shape would. It needs no window.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr float kDefaultDpi = 96;

  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();
  static float Dpi();

  /// The mouse pointer over the window.
  static bool IsCursorVisible();
  static void SetCursorVisible(bool visible);

  /// For the host, once the engine exists, and again between frames whenever the window changes size: each run starts
  /// with the defaults. A change of size reaches the components through `Component::OnScreenResized`.
  static void Set(int width, int height, float dpi = kDefaultDpi);

  /// The largest centred area of the screen's aspect within a surface, in whole pixels.
  static Rect FitInto(Vec2 surfaceSize);
  /// A point of a window (origin top-left, y down) as a point of the screen; on a bar it lies outside the screen.
  static Vec2 FromWindow(Vec2 point, Vec2 windowSize);
};

}  // namespace grubbin
