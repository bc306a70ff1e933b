#include "enemies/components.h"

#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEnemyComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace grubbin
