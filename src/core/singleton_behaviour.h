#pragma once

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/stage.h"

namespace grubbin {

/// The base of every manager, with the manager's own class as `T`. A manager that overrides `OnCreated` or
/// `OnDestroyed` calls this one's too.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// The registered manager, or else the first active one in the scene. Logs an error when there is none.
  static Ref<T> Instance() {
    const Ref<T> instance = DoesInstanceExist();
    if (!instance) LogError("No singleton component {} found in the scene.", TypeName<T>());
    return instance;
  }

  /// The same without the error, for callers that can do without the manager.
  static Ref<T> DoesInstanceExist() {
    if (!singleton_->instance) singleton_->instance = Stage::FindFirstOfType<T>();
    return singleton_->instance;
  }

  static void ActivateSingletonInstance() { Instance(); }

  void OnCreated() override {
    counted_ = true;
    if (++singleton_->liveCount < 2) {
      singleton_->instance = static_cast<T*>(this);
      return;
    }
    LogInfo("{}", GetNode().Path());
    LogError("More than one instance of SingletonBehaviour {}", TypeName<T>());
  }

  void OnDestroyed() override {
    if (std::exchange(counted_, false) && --singleton_->liveCount == 0) singleton_->instance = nullptr;
  }

 private:
  struct SceneSingleton {
    Ref<T> instance;
    int liveCount{};
  };

  static inline PerRun<SceneSingleton> singleton_;
  bool counted_ = false;
};

}  // namespace grubbin
