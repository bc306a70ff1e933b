/*
 * Registers itself through the base class and then hands back freed memory once, on creation.
 */
#include "core/unload_resources.h"

#include "engine/resources/resources.h"

namespace grubbin {

void UnloadResources::OnCreated() {
  SingletonBehaviour::OnCreated();
  Unload();
}

void UnloadResources::Unload() { Resources::ReturnFreedMemory(); }

}  // namespace grubbin
