#pragma once

#include <span>

#include "engine/input/controls.h"

namespace grubbin {

/// What the player is doing in this frame. The answers hold for the whole frame: "Held" is the state, "Pressed" and
/// "Released" are true in the one frame in which it changed. A press shorter than a frame is held for one.
/// Positions are pixels of the view, from its bottom left corner.
class Input {
 public:
  /// In the order in which they landed. A finger is gone from the frame in which it lifts.
  static std::span<const Touch> Touches();

  static bool MouseHeld();
  static bool MousePressed();
  static bool MouseReleased();
  static Vec2 MousePosition();

  static bool Held(Key key);
  static bool Pressed(Key key);
  static bool Released(Key key);
  /// A key, a pad button or the mouse button.
  static bool AnyKeyHeld();

  /// All pads that are plugged in act as one.
  static bool Held(PadButton button);
  static bool Pressed(PadButton button);
  static bool Released(PadButton button);
  static float Axis(PadAxis axis);
};

/// The way in for devices and for tests. What is fed shows from the next frame on, in the order given.
class InputFeed {
 public:
  static void SetKey(Key key, bool held);
  static void SetPadButton(PadButton button, bool held);
  static void SetPadAxis(PadAxis axis, float value);

  static void MoveMouse(Vec2 position);
  static void SetMouseButton(bool held);

  /// `finger` is any number that tells the fingers apart. SetTouch lands the finger, or moves it if it is down.
  static void SetTouch(std::int64_t finger, Vec2 position);
  static void LiftTouch(std::int64_t finger);

  /// The engine's call at the start of a frame.
  static void BeginFrame();
};

}  // namespace grubbin
