#include "world/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterWorldComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
