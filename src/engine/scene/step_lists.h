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

 private:
  static void Enlist(Component& component);
};

}  // namespace grubbin
