#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/sequence/sequence.h"

namespace grubbin {

class Fields;
class Node;
struct ComponentType;

/// One aspect of a node: a picture, a collider, a piece of game logic. The engine calls its hooks, and reports what one
/// throws instead of passing it on. Hooks do not chain by themselves: an override calls its base's where it wants to.
class Component : public Object {
 public:
  /// Components step in order of creation. A class that hides this with a smaller number goes before the rest.
  static constexpr int kStepPriority = 0;

  /// Names the authored fields, which are all that is loaded from a template and all that a copy takes over.
  virtual void Describe(Fields&) {}
  /// On a template only, once its fields are read. Throw to refuse them: the message gets file and line.
  virtual void OnLoaded([[maybe_unused]] std::string_view contentPath) {}

  /// Once, when its node is first active, whether or not the component is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before its first step, in a later frame than the one that made it.
  virtual void OnFirstActive() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. Whatever is destroyed along with it can still be reached.
  virtual void OnDestroyed() {}
  /// Between frames: the window is being closed or minimised (true), or is back (false).
  virtual void OnAppPause([[maybe_unused]] bool paused) {}
  /// Its node or an ancestor moved in the plane. Comes once, and again only after the world transform has been read.
  virtual void OnTransformChanged() {}
  /// The screen has changed size since this was laid out: what it places by the screen's shape, it places again. Comes
  /// between frames to those that have started, active or not, in the order of their steps; to one made before the
  /// change, once for all the changes before its start, right after its `OnFirstActive`.
  virtual void OnScreenResized() {}

  Node& GetNode() const { return *node_; }
  const std::string& Name() const;
  const ComponentType& Type() const { return *type_; }

  /// A disabled component gets no steps; its sequences run on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnabled` and `OnDisabled`.
  bool IsActiveAndEnabled() const { return running_; }
  /// Whether the time of its `OnFirstActive` has come.
  bool HasStarted() const { return started_; }
  /// Rises with every component that is made.
  std::uint64_t CreationOrder() const { return creationOrder_; }

  /// Runs the sequence up to its first wait. It stops when this node is deactivated or destroyed, and on an inactive
  /// node it does not start at all.
  SequenceHandle Start(Sequence sequence);
  void StopAllSequences();

  /// Runs `step`, and reports an exception from it as a problem of this component. Tells whether it went through.
  template <class Step>
  bool Guarded(Step&& step) const {
    try {
      step();
      return true;
    } catch (...) {
      ReportCurrentException();
      return false;
    }
  }

 private:
  friend class Node;
  friend class SequenceScheduler;
  friend class StepLists;

  void RunCreation();
  /// Calls `OnEnabled` or `OnDisabled` when one is due.
  void SyncRunning();
  /// Calls `OnScreenResized` if the screen has changed size since this one was laid out.
  void CatchUpWithScreen();
  void ReportCurrentException() const;

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t creationOrder_ = 0;
  int birthFrame_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  /// The screen's shape that this one was last laid out for, as a count of changes.
  int screenShapeSeen_ = 0;
  std::vector<SequenceHandle> sequences_;
};

}  // namespace grubbin
