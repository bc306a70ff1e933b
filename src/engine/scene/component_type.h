#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/names.h"
#include "engine/scene/component.h"

namespace grubbin {

/// What the engine knows about a class of components.
struct ComponentType {
  std::string_view name;
  /// Null for an abstract class.
  std::unique_ptr<Component> (*create)();
  /// Whether a component is of this class or of one derived from it.
  bool (*includes)(const Component&);
  int stepPriority;

  // A class is only put on the lists of the hooks that it overrides.
  bool hasFixedUpdate;
  bool hasUpdate;
  bool hasLateUpdate;
  bool hasAppPause;
  bool hasTransformChanged;
  bool hasScreenResized;
};

template <std::derived_from<Component> T>
const ComponentType& ComponentTypeOf() {
  using Plain = void (Component::*)();
  static constexpr ComponentType kType{
      .name = TypeName<T>(),
      .create = []() -> std::unique_ptr<Component> (*)() {
        if constexpr (std::default_initializable<T>) {
          return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return nullptr;
      }(),
      .includes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
      .stepPriority = T::kStepPriority,
      .hasFixedUpdate = !requires {{&T::FixedUpdate} -> std::same_as<Plain>;
}
, .hasUpdate = !requires {
  { &T::Update } -> std::same_as<Plain>;
}, .hasLateUpdate = !requires {
  { &T::LateUpdate } -> std::same_as<Plain>;
}, .hasAppPause = !requires {
  { &T::OnAppPause } -> std::same_as<void (Component::*)(bool)>;
}, .hasTransformChanged = !requires {
  { &T::OnTransformChanged } -> std::same_as<Plain>;
}, .hasScreenResized = !requires {
  { &T::OnScreenResized } -> std::same_as<Plain>;
},
};  // namespace grubbin
return kType;
}

/// The classes that content files may name.
class ComponentRegistry {
 public:
  template <std::derived_from<Component>... Ts>
  void Add() {
    (types_.emplace(TypeName<Ts>(), &ComponentTypeOf<Ts>()), ...);
  }

  /// Null for an unknown name.
  const ComponentType* Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
  }

  const std::unordered_map<std::string_view, const ComponentType*>& Types() const { return types_; }

 private:
  std::unordered_map<std::string_view, const ComponentType*> types_;
};

}  // namespace grubbin
