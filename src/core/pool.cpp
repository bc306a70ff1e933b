/*
 * Keeps copies of one template for reuse. Create makes a first stock and puts it out of use,
 * GetElementToUse hands out a free element or adds one, and an element's inUse flag alone tells
 * whether it can be taken.
 */
#include "core/pool.h"

#include "engine/base/lists.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace grubbin {

Ref<Pool> Pool::CreatePool(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> parent) {
  const Ref<Pool> pool = Instantiate(Resources::Load<Pool>("Core/Pool"));
  pool->Create(elementTemplate, parent);
  return pool;
}

void Pool::Describe(Fields& fields) { fields("elementsStartCounter", elementsStartCounter); }

void Pool::Create(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> parent) {
  template_ = elementTemplate;
  GetNode().SetParent(parent, Keep::LocalTransform);
  GetNode().SetName(template_->Name() + "_Pool");
  for (int i = 0; i < elementsStartCounter; ++i) AddOne()->StopUse();
}

Ref<PoolElementBehaviour> Pool::AddOne() {
  const Ref<PoolElementBehaviour> element = Instantiate(template_, &GetNode());
  // The number is the list's size, so it can repeat after an element has been removed.
  element->GetNode().SetName(element->elementId + "_" + std::to_string(elements.size()));
  elements.push_back(element);
  return element;
}

Ref<PoolElementBehaviour> Pool::GetElementToUse() {
  // An element that was handed to another parent may have been destroyed with it.
  const auto free = std::ranges::find_if(elements, [](const auto& element) { return element && !element->inUse; });
  // The pool has no upper limit: with every element in use, it grows by one.
  return (free != elements.end() ? *free : AddOne())->Use();
}

void Pool::OnDestroySceneObject(Ref<PoolElementBehaviour> element) { RemoveFirst(elements, element); }

void Pool::DestroyAll() {
  // Loops over a copy, so the loop stays valid even if StopUse changes the list.
  for (const auto& element : Snapshot(elements)) {
    if (element && element->inUse) element->StopUse();
  }
  elements.clear();
}

}  // namespace grubbin
