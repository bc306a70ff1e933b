#include "core/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterCoreComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
