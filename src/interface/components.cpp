#include "interface/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterInterfaceComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
