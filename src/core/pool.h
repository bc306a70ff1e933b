#pragma once

#include <string>
#include <vector>

#include "core/pool_element_behaviour.h"

namespace grubbin {

/// The instances of one template, kept as children of the pool's node. It grows on demand and never shrinks.
class Pool : public Component {
 public:
  /// Makes a pool from the template "Core/Pool", which needs no world.
  static Ref<Pool> CreatePool(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> parent);

  void Describe(Fields& fields) override;
  void OnDestroyed() override { DestroyAll(); }

  void Create(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> parent);
  Ref<PoolElementBehaviour> AddOne();
  /// The oldest free element, or a new one, already in use.
  Ref<PoolElementBehaviour> GetElementToUse();
  template <class T>
  Ref<T> GetElementToUse() {
    return GetElementToUse().As<T>();
  }

  /// Forgets an element that is destroyed outright.
  void OnDestroySceneObject(Ref<PoolElementBehaviour> element);
  /// Puts back what is in use and forgets all elements.
  void DestroyAll();

  const std::string& GetElementId() const { return template_->elementId; }
  Ref<PoolElementBehaviour> GetTemplate() const { return template_; }

  int elementsStartCounter = 0;
  std::vector<Ref<PoolElementBehaviour>> elements;

 private:
  Ref<PoolElementBehaviour> template_;
};

}  // namespace grubbin
