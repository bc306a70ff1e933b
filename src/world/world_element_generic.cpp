/*
 * Keeps one pool per element id: a template whose id is already present is dropped before a pool
 * or pictures are made for it, and templates are looked up through their pool.
 */
#include "world/world_element_generic.h"

#include "engine/render/renderer.h"

namespace grubbin {

void WorldElementGeneric::AddType(Ref<PoolElementBehaviour> elementTemplate, Ref<Node> poolParent) {
  if (IsPoolExistForElement(elementTemplate->elementId)) return;
  const Ref<Pool> pool = Pool::CreatePool(elementTemplate, poolParent);
  pools_[elementTemplate->elementId] = pool;
  PreloadPictures(elementTemplate->GetNode());
}

Ref<PoolElementBehaviour> WorldElementGeneric::GetTypeWith(std::string_view elementId) const {
  const Ref<Pool> pool = GetPoolWithId(elementId);
  return pool ? pool->GetTemplate() : nullptr;
}

}  // namespace grubbin
