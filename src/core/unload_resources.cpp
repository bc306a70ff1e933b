#include "core/unload_resources.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace grubbin {

void UnloadResources::OnCreated() {
  SingletonBehaviour::OnCreated();
  Unload();
}

void UnloadResources::Unload() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace grubbin
