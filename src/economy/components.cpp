#include "economy/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEconomyComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
