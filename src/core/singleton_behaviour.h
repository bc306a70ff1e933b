#pragma once

#include <concepts>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/component_type.h"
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
    if (!singleton_->instance) {
      singleton_->instance = static_cast<T*>(Stage::FindFirstOfType(*singleton_->type).Get());
    }
    return singleton_->instance;
  }

  /// The lookup of `Instance`, except that it copies the template set by `SetSingletonAutoCreate` when it finds no
  /// manager. Without a template it creates nothing and reports the absence as `Instance` does.
  static Ref<T> ActivateSingletonInstance() {
    if (const Ref<T> instance = DoesInstanceExist()) return instance;
    if (!singleton_->autoCreate) return Instance();
    const Ref<Node> created = Instantiate(singleton_->autoCreate);
    // The copy's own creation step has registered it, unless the template lacks the class searched for.
    if (!DoesInstanceExist()) {
      LogError("The template {} holds no {} to create.", created->Name(), singleton_->type->name);
    }
    return singleton_->instance;
  }

  /// What `ActivateSingletonInstance` copies when there is no manager; none by default.
  static void SetSingletonAutoCreate(Ref<Node> managerTemplate) { singleton_->autoCreate = std::move(managerTemplate); }

  /// The class the lookup searches for: `T` by default, or a class derived from it.
  template <std::derived_from<T> Searched>
  static void SetSingletonType() {
    singleton_->type = &ComponentTypeOf<Searched>();
    singleton_->instance = nullptr;
  }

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
    const ComponentType* type = &ComponentTypeOf<T>();
    Ref<Node> autoCreate;
    int liveCount{};
  };

  static inline PerRun<SceneSingleton> singleton_;
  bool counted_ = false;
};

}  // namespace grubbin
