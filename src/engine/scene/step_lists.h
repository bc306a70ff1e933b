#pragma once

namespace grubbin {

class Component;

/// Calls the per-frame hooks of the components that have them, by priority and then in order of creation.
class StepLists {
 public:
  static void AwaitFirstStep(Component& component);

  static void RunFirstActive();
  static void RunFixedUpdate();
  static void RunUpdate();
  static void RunLateUpdate();
  static void NotifyAppPause(bool paused);
  /// Between frames, when the screen has changed size.
  static void NotifyScreenResized();
  /// How often the screen has changed size in this run.
  static int ScreenChanges();

 private:
  static void Enlist(Component& component);
};

}  // namespace grubbin
